/*
 * Turns an expectations text into either the lines of a transcript or a list of assertions,
 * whichever its first meaningful line announces. readExpectations loads the file, has
 * parseExpectations sort it out, and then replaces the name in each transcript assertion by a
 * resolved host path. A caller that uses parseExpectations alone gets those names as written,
 * without the test of where they lie.
 */
#include "dry/Expectations.h"

#include "dry/ScenarioValues.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace zemok::dry {

namespace {

namespace fs = std::filesystem;

// Together these are the kinds checks() has entries for, split by whether a name follows the kind
// word; a new kind has to be added in both places.
const std::set<std::string> kindsWithSubject = {"contains", "ini", "global", "connected"};
const std::set<std::string> kindsWithoutSubject = {"exists", "missing", "errorlevel", "exit code",
                                                   "saw",    "not saw", "transcript"};

// Blank lines and comments are passed over; a text with nothing else gives false and so counts as
// an expected transcript.
bool startsAsAssertions(const std::string& text) {
    for (const std::string& line : textLines(text)) {
        std::string trimmed = trimBlanks(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
        return lowerCase(trimmed) == "[expect]";
    }
    return false;
}

Assertion readAssertion(const std::string& file, const IniEntry& entry) {
    std::string key = lowerCase(entry.key);
    Assertion assertion{key, "", entry.value, entry.line};
    std::size_t blank = key.find(' ');
    std::string word = key.substr(0, blank);
    // "contains C:\A.TXT" has its blank at 8: the word is the kind, and the rest, taken from the
    // key as written, is the subject. "exit code" gives the word "exit", which is not in this set,
    // so the whole key is looked up below. A bare "contains" matches neither way and is refused.
    if (kindsWithSubject.count(word) && blank != std::string::npos) {
        assertion.kind = word;
        assertion.subject = trimBlanks(entry.key.substr(blank));
    } else if (!kindsWithoutSubject.count(key)) {
        throw InputError(file, entry.line, "unknown expectation \"" + entry.key + "\"");
    }
    ValueSource source{file, entry};
    if (assertion.kind == "exists" || assertion.kind == "missing")
        assertion.value = dosPathValue(source, assertion.value);
    if (assertion.kind == "contains") assertion.subject = dosPathValue(source, assertion.subject);
    // Called for its range check alone: the result is dropped and the value stays text, which is
    // how it is compared later.
    if (assertion.kind == "errorlevel" || assertion.kind == "exit code")
        wholeNumberValue(source, assertion.value, -2147483647L, 2147483647L);
    return assertion;
}

// Compares whole path parts, not characters: /a/b/c lies below /a/b, but /a/bc does not. The
// folder itself does not count as below itself.
bool liesBelow(const fs::path& path, const fs::path& folder) {
    auto mismatch = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return mismatch.first == folder.end() && mismatch.second != path.end();
}

// A transcript named by an assertion is taken from beside the expectations file (or below it),
// or from a mapped drive's directory, with links resolved: the run's output shows its lines, so
// an expectations file from someone else must not make it show any other file of the host.
std::string placeTranscript(const std::string& fileName, const Assertion& assertion,
                            const std::vector<HostDrive>& drives) {
    std::error_code error;
    fs::path beside = fs::weakly_canonical(fs::absolute(fileName), error).parent_path();
    // An absolute value replaces `beside` in this join, so the test below has to judge the
    // resolved result and not the name as written.
    fs::path named = fs::weakly_canonical(beside / assertion.value, error);
    if (error) throw InputError(fileName, assertion.line, "transcript " + assertion.value + " cannot be reached");
    bool allowed = liesBelow(named, beside);
    for (const HostDrive& drive : drives)
        allowed = allowed || liesBelow(named, drive.hostDirectory);
    if (!allowed)
        throw InputError(fileName, assertion.line,
                         "transcript " + assertion.value +
                             ": a transcript is read only from beside the expectations file or from a mapped drive");
    return named.string();
}

} // namespace

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A line end at the very end adds no empty line: "a\r\nb\n" gives "a" and "b", and an empty
    // text gives no lines.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

Expectations parseExpectations(const std::string& fileName, const std::string& text) {
    Expectations expectations;
    expectations.fileName = fileName;
    if (!startsAsAssertions(text)) {
        expectations.isTranscript = true;
        expectations.transcript = textLines(text);
        return expectations;
    }
    IniText ini = parseIniText(fileName, text);
    for (const IniSection& section : ini.sections) {
        if (section.name != "expect" || !section.argument.empty())
            throw InputError(fileName, section.line, "an expectations file has only [expect] sections");
        for (const IniEntry& entry : section.entries)
            expectations.assertions.push_back(readAssertion(fileName, entry));
    }
    return expectations;
}

Expectations readExpectations(const std::string& fileName, const std::vector<HostDrive>& drives) {
    Expectations expectations = parseExpectations(fileName, readWholeFile(fileName, maxExpectationBytes));
    for (Assertion& assertion : expectations.assertions)
        if (assertion.kind == "transcript") assertion.value = placeTranscript(fileName, assertion, drives);
    return expectations;
}

} // namespace zemok::dry
