// Each kind of assertion checked against the desktop and the transcript the run left.
#include "dry/Expectations.h"

#include "base/NumberSyntax.h"
#include "dry/LineDiff.h"

#include <functional>
#include <map>

namespace zemok::dry {

namespace {

// Built anew for each assertion and holding only references, so a check must not keep it beyond
// its call.
struct CheckInput {
    const Assertion& assertion;
    DryRun& run;
    const DryRunOutcome& outcome;
};

// "" when it holds, else what was found instead.
using Check = std::function<std::string(const CheckInput&)>;

// The comparison is exact, case and blanks included. Numbers arrive as std::to_string writes them,
// so an exit code of 5 matches "5" but not "05".
std::string found(const std::string& actual, const std::string& wanted) {
    return actual == wanted ? "" : "is " + quoted(actual) + ", expected " + quoted(wanted);
}

bool entryExists(sim::SimDesktop& desktop, const std::string& path) {
    return desktop.file(path) != nullptr || desktop.isDirectory(path);
}

// The reference is split at its first two bars: WIN.INI|Desktop|Wallpaper has them at 7 and 15, so
// the section is the 7 characters from 8 and the key starts at 16. A further bar stays in the key.
std::string iniValue(sim::SimDesktop& desktop, const std::string& reference) {
    std::size_t first = reference.find('|'), second = reference.find('|', first + 1);
    // "\x01" marks a malformed reference, since "" is already the default passed for a key that is
    // not found. With no bar at all, first + 1 wraps to 0 and the second search finds none either.
    if (first == std::string::npos || second == std::string::npos) return "\x01";
    std::string file = reference.substr(0, first), section = reference.substr(first + 1, second - first - 1);
    std::string key = reference.substr(second + 1);
    if (sim::SimDesktop::fold(file) == "WIN.INI") return desktop.profiles.readProfile(section, key, "");
    return desktop.profiles.readPrivate(file, section, key, "");
}

bool transcriptHas(DryRun& run, const std::string& text) { return run.transcript().contains(text); }

std::string transcriptDiff(DryRun& run, const std::string& fileName, const std::vector<std::string>& expected) {
    std::vector<std::string> diff = unifiedDiff(expected, run.transcript().lines(), fileName, "transcript");
    std::string text;
    for (const std::string& line : diff)
        text += "\n" + line;
    // Each diff line follows a line break, so the whole diff travels as one problem text and
    // counts as one failure.
    return diff.empty() ? "" : "differs:" + text;
}

const std::map<std::string, Check>& checks() {
    // Built on the first call and kept. Its keys must cover every kind readAssertion lets through:
    // checkExpectations looks them up with at(), which throws for a kind that has no entry here.
    static const std::map<std::string, Check> table = {
        {"exists",
         [](const CheckInput& in) { return entryExists(in.run.desktop(), in.assertion.value) ? "" : "is missing"; }},
        {"missing",
         [](const CheckInput& in) { return entryExists(in.run.desktop(), in.assertion.value) ? "exists" : ""; }},
        {"contains",
         [](const CheckInput& in) -> std::string {
             const sim::SimFile* file = in.run.desktop().file(in.assertion.subject);
             if (!file) return "is missing";
             return file->data.find(in.assertion.value) != std::string::npos
                        ? ""
                        : "does not hold " + quoted(in.assertion.value);
         }},
        {"ini",
         [](const CheckInput& in) {
             std::string value = iniValue(in.run.desktop(), in.assertion.subject);
             return value == "\x01" ? std::string("is not an INI reference FILE|SECTION|KEY")
                                    : found(value, in.assertion.value);
         }},
        {"global",
         [](const CheckInput& in) {
             std::map<std::string, std::string> globals = in.run.globals();
             // A global that is not in the map reads as "", so an assertion with an empty value
             // holds for it. The subject is folded before the lookup, as the connected check does
             // too.
             auto it = globals.find(sim::SimDesktop::fold(in.assertion.subject));
             return found(it == globals.end() ? "" : it->second, in.assertion.value);
         }},
        {"connected",
         [](const CheckInput& in) {
             auto& connections = in.run.desktop().network.connections;
             // A name with no connection likewise compares as "", so an empty value asserts that
             // it is not connected.
             auto it = connections.find(sim::SimDesktop::fold(in.assertion.subject));
             return found(it == connections.end() ? "" : it->second, in.assertion.value);
         }},
        {"errorlevel",
         [](const CheckInput& in) { return found(std::to_string(in.outcome.errorLevel), in.assertion.value); }},
        {"exit code",
         [](const CheckInput& in) { return found(std::to_string(in.outcome.exitCode), in.assertion.value); }},
        {"saw",
         [](const CheckInput& in) {
             return transcriptHas(in.run, in.assertion.value) ? "" : "is not in the transcript";
         }},
        {"not saw",
         [](const CheckInput& in) { return transcriptHas(in.run, in.assertion.value) ? "is in the transcript" : ""; }},
        {"transcript",
         [](const CheckInput& in) {
             // For expectations that came through readExpectations the value is by now the
             // resolved path from placeTranscript; the file itself is read only here, after the
             // run.
             return transcriptDiff(in.run, in.assertion.value,
                                   textLines(readWholeFile(in.assertion.value, maxExpectationBytes)));
         }},
    };
    return table;
}

std::string describe(const Assertion& assertion) {
    std::string what = assertion.kind + (assertion.subject.empty() ? "" : " " + assertion.subject);
    return what + " = " + assertion.value;
}

} // namespace

std::vector<std::string> checkExpectations(const Expectations& expectations, DryRun& run,
                                           const DryRunOutcome& outcome) {
    if (expectations.isTranscript) {
        std::vector<std::string> diff =
            unifiedDiff(expectations.transcript, run.transcript().lines(), expectations.fileName, "transcript");
        if (!diff.empty())
            diff.insert(diff.begin(), expectations.fileName + ": the transcript differs from the expected one");
        return diff;
    }
    std::vector<std::string> failures;
    for (const Assertion& assertion : expectations.assertions) {
        // A failed assertion does not end the loop, so one pass reports them all, in the order
        // they were listed.
        std::string problem = checks().at(assertion.kind)({assertion, run, outcome});
        if (!problem.empty())
            failures.push_back(expectations.fileName + ":" + std::to_string(assertion.line) + ": " +
                               describe(assertion) + ": " + problem);
    }
    return failures;
}

} // namespace zemok::dry
