/*
 * Turns the text of an expectations file into the Expectations that checkExpectations later tests
 * against a finished run. The first meaningful line decides the form: "[expect]" sends the text
 * through the INI parser and readAssertion, anything else makes the whole text an expected
 * transcript. Kinds and values are checked while reading, so a mistake is reported with its file
 * and line.
 */
#include "dry/Expectations.h"

#include "dry/ScenarioValues.h"

#include <filesystem>
#include <set>
#include <sstream>

namespace zemok::dry {

namespace {

// Matched against the first word of the key in lower case; the rest of the key is the subject.
const std::set<std::string> kindsWithSubject = {"contains", "ini", "global", "connected"};
// Matched against the whole key, which is how "exit code" and "not saw" can contain a blank.
const std::set<std::string> kindsWithoutSubject = {"exists", "missing", "errorlevel", "exit code",
                                                   "saw",    "not saw", "transcript"};

// Only the first line that is neither blank nor a comment counts. A text without such a line is
// taken as a transcript.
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
    // For "Global MyVar" the word is "global", and the subject "MyVar" is cut from entry.key,
    // which still has its case. A kind that needs a subject but has none, such as a bare
    // "contains", falls through to the unknown-expectation error.
    std::size_t blank = key.find(' ');
    std::string word = key.substr(0, blank);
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
    // Called for its check alone: the value stays text, because the comparison after the run is
    // between strings.
    if (assertion.kind == "errorlevel" || assertion.kind == "exit code")
        wholeNumberValue(source, assertion.value, -2147483647L, 2147483647L);
    return assertion;
}

} // namespace

// A line end at the very end adds no empty line: "a\r\nb\n" gives "a" and "b", and an empty text
// gives no lines.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

Expectations parseExpectations(const std::string& fileName, const std::string& text) {
    Expectations expectations;
    expectations.fileName = fileName;
    // Decided before any INI parsing, since ordinary transcript lines would be rejected there as
    // malformed entries.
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

Expectations readExpectations(const std::string& fileName) {
    // The size limit applies to this file, before its form is known.
    Expectations expectations = parseExpectations(fileName, readWholeFile(fileName, maxExpectationBytes));
    // A transcript named by an assertion lies beside the expectations file.
    for (Assertion& assertion : expectations.assertions)
        if (assertion.kind == "transcript" && std::filesystem::path(assertion.value).is_relative())
            assertion.value = (std::filesystem::absolute(fileName).parent_path() / assertion.value).string();
    return expectations;
}

} // namespace zemok::dry
