// zemok-check's command line: the findings in the compiler form or as JSON, and the exit code.
#include "check/CheckProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zemok::test {
namespace {

struct CheckRun {
    int code;
    std::string out, err;
};

// Runs the whole program inside the test process, with string streams in place of the standard
// ones. Without an input argument, standard input is empty.
CheckRun runCheck(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    int code = check::runCheckProgram(arguments, in, out, err);
    return {code, out.str(), err.str()};
}

// Binary mode keeps each CR LF as written, which the loader depends on. The unnamed stream is
// destroyed at the end of its statement, so the file is closed before the path is handed out. A
// second call with the same name overwrites the first file.
std::string scriptFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("zemok-check-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(CheckProgram, PrintsEachFindingAsFileLineColumnSeverityTextAndRule) {
    std::string bad = scriptFile("bad.scr", "WAIT 1\r\n  WAITOPN 10 Notepad\r\n");
    CheckRun run = runCheck({bad});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, bad + ":2:3: warning: WAITOPN is not a command; this line starts a program named WAITOPN. "
                             "Did you mean WAITOPEN? [unknown-command]\n");
}

TEST(CheckProgram, GivesTheSameFindingsAsJsonForEveryScript) {
    std::string clean = scriptFile("clean.scr", "WAIT 1\r\n");
    std::string bad = scriptFile("json.scr", "GOTO \"x\"\r\n");
    CheckRun run = runCheck({"--json", clean, bad});
    // One error decides the code for the whole run, although the first script has no findings.
    EXPECT_EQ(run.code, 2);
    // The clean script adds no entry to the array. The message shows the label in upper case, and
    // the quotes that belong to it arrive escaped for JSON.
    EXPECT_EQ(run.out, "[\n  {\"file\": \"" + bad +
                           "\", \"line\": 1, \"column\": 1, \"severity\": \"error\", \"rule\": \"missing-label\", "
                           "\"message\": \"no line defines the label :\\\"X\\\"; this GOTO passes over every line and "
                           "ends the script with \\\"Label not found\\\"\", \"url\": "
                           "\"https://github.com/zemok/zemok/blob/main/docs/language.md#missing-label\"}\n]\n");
    // With nothing to report the output is still a complete JSON array, so a reader needs no
    // special case.
    EXPECT_EQ(runCheck({"--json", clean}).out, "[]\n");
}

TEST(CheckProgram, ACleanScriptGivesZeroAndBadInputTwo) {
    EXPECT_EQ(runCheck({scriptFile("ok.scr", "WAIT 1\r\n")}).code, 0);
    CheckRun missing = runCheck({"/no/such/dir/x.scr"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("/no/such/dir/x.scr: cannot be opened"), std::string::npos);
    // A command line without a script shares exit code 2 with a script that cannot be read.
    EXPECT_EQ(runCheck({}).code, 2);
    EXPECT_EQ(runCheck({"--fix"}).code, 2);
    // The path exists but names a directory, so this covers a case the missing file above does
    // not.
    CheckRun directory = runCheck({std::filesystem::temp_directory_path().string()});
    EXPECT_EQ(directory.code, 2) << directory.out;
}

TEST(CheckProgram, AScriptThatCannotBeOpenedIsAFindingInEveryForm) {
    CheckRun json = runCheck({"--json", "/no/such/dir/x.scr"});
    EXPECT_EQ(json.code, 2);
    EXPECT_NE(json.out.find("\"file\": \"/no/such/dir/x.scr\", \"line\": 1, \"column\": 1, \"severity\": \"error\", "
                            "\"rule\": \"file-load\", \"message\": \"the file cannot be opened\""),
              std::string::npos)
        << json.out;
    CheckRun sarif = runCheck({"--sarif", "/no/such/dir/x.scr"});
    EXPECT_EQ(sarif.code, 2);
    EXPECT_NE(sarif.out.find("\"ruleId\": \"file-load\""), std::string::npos) << sarif.out;
}

TEST(CheckProgram, ReadsAScriptFromStandardInputAndTellsItsVersion) {
    CheckRun piped = runCheck({"-"}, "WAIT 1\r\nWAITOPN 10 Notepad\r\n");
    EXPECT_EQ(piped.code, 1);
    // rfind with start position 0 matches only at the beginning, so nothing may be printed before
    // the finding. Standard input is named <stdin> where a path would stand.
    EXPECT_EQ(piped.out.rfind("<stdin>:2:1: warning: WAITOPN is not a command", 0), 0u) << piped.out;
    CheckRun version = runCheck({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "zemok-check 2.28\n");
}

// The switches that tune a check: rules off, errors only, the code page of a UTF-8 script.
TEST(CheckProgram, DisableSeverityAndCodePageChangeWhatIsReported) {
    // The first line gives a warning and the second an error, so the exit code falls from 2 to 1
    // to 0 as the rows below switch the rules off.
    const std::string slips = "WAITOPN 10 Notepad\r\nGOTO nowhere\r\n";
    struct Row {
        std::vector<std::string> arguments;
        std::string input;
        int code;
        std::vector<std::string> rules; // in the order reported
    } rows[] = {
        {{"-"}, slips, 2, {"unknown-command", "missing-label"}},
        {{"--disable", "missing-label", "-"}, slips, 1, {"unknown-command"}},
        {{"--disable=missing-label,unknown-command", "-"}, slips, 0, {}},
        {{"--severity", "error", "-"}, slips, 2, {"missing-label"}},
        {{"--codepage", "1251", "-"}, "MD C:\\\xd0\x9f\xd0\xb0\r\n", 0, {}},
        {{"--codepage", "1252", "-"}, "MD C:\\\xd0\x9f\xd0\xb0\r\n", 2, {"file-load"}},
    };
    // The two code page rows feed the same UTF-8 Cyrillic letters: page 1251 has them, page 1252
    // does not, and the script is then refused with file-load.
    for (const Row& row : rows) {
        CheckRun run = runCheck(row.arguments, row.input);
        std::vector<std::string> rules;
        // Each finding is one line ending in its rule in brackets. The name starts after the last
        // '[' and is two characters shorter than the rest of the line from there:
        // "[unknown-command]" is 17 characters and gives 15.
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            rules.push_back(line.substr(line.rfind('[') + 1, line.size() - line.rfind('[') - 2));
        EXPECT_EQ(run.code, row.code) << row.arguments.front() << "\n" << run.out << run.err;
        EXPECT_EQ(rules, row.rules) << row.arguments.front();
    }
    // These are refused before any finding counts: the input has slips of its own, but the usage
    // text must appear. The last row has no value after its switch, hence the size test before
    // bad[1] is printed.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--disable", "no-such-rule", "-"},
                                                                                     {"--severity", "info", "-"},
                                                                                     {"--codepage", "x", "-"},
                                                                                     {"--codepage", "99999", "-"},
                                                                                     {"--codepage"}}) {
        CheckRun run = runCheck(bad, slips);
        EXPECT_EQ(run.code, 2) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace zemok::test
