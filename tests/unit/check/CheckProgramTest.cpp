// zemok-check's command line: the findings in the compiler form or as JSON, and the exit code.
#include "check/CheckProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zemok::test {
namespace {

// Runs check::runCheckProgram inside the test process with string streams for its output and
// errors, so a test can compare the exit code and both texts. scriptFile puts a script's bytes on
// disk, its path goes in as an argument, and runCheck gathers the results. The tests expect 0 for
// no findings, 1 for a warning, and 2 for an error or bad input.
struct CheckRun {
    int code;
    std::string out, err;
};

CheckRun runCheck(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    int code = check::runCheckProgram(arguments, out, err);
    return {code, out.str(), err.str()};
}

std::string scriptFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("zemok-check-" + name);
    // Binary mode keeps each \r\n as given. The temporary stream closes at the end of this
    // statement, so the bytes are written before the path is returned; an earlier file of the same
    // name is overwritten.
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
    // The clean file adds no entry to the array; the error in the other one makes the code 2.
    CheckRun run = runCheck({"--json", clean, bad});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "[\n  {\"file\": \"" + bad +
                           "\", \"line\": 1, \"column\": 1, \"severity\": \"error\", \"rule\": \"missing-label\", "
                           "\"message\": \"no line defines the label :\\\"X\\\"; this GOTO passes over every line and "
                           "ends the script with \\\"Label not found\\\"\"}\n]\n");
    // Without findings the output is still a JSON array, not empty text.
    EXPECT_EQ(runCheck({"--json", clean}).out, "[]\n");
}

TEST(CheckProgram, ACleanScriptGivesZeroAndBadInputTwo) {
    EXPECT_EQ(runCheck({scriptFile("ok.scr", "WAIT 1\r\n")}).code, 0);
    CheckRun missing = runCheck({"/no/such/dir/x.scr"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("/no/such/dir/x.scr: cannot be opened"), std::string::npos);
    EXPECT_EQ(runCheck({}).code, 2);
    EXPECT_EQ(runCheck({"--fix"}).code, 2);
    CheckRun directory = runCheck({std::filesystem::temp_directory_path().string()});
    EXPECT_EQ(directory.code, 2) << directory.out;
}

} // namespace
} // namespace zemok::test
