// The zemok-dry program as a CI job runs it: what it prints and the exit code it ends with.
#include "dry/DryProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace zemok::dry {
namespace {

namespace fs = std::filesystem;

// Gives each test its own host directory and runs the program in-process with captured output.
// Both streams keep growing over several runs in one test, so a test that checks one run alone
// must empty them first.
struct DryProgram : ::testing::Test {
    // The random number keeps test processes that run at the same time out of each other's
    // directories.
    fs::path dir = fs::temp_directory_path() / ("zemok-dry-program-" + std::to_string(std::random_device{}()));
    std::ostringstream out, err;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name, const std::string& text) {
        // Binary mode writes CR LF and LF exactly as given, which the tests on line ends depend
        // on. The temporary stream is closed at the end of the statement, so the file is complete
        // before any run reads it; a second call with the same name replaces the content.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    int run(const std::vector<std::string>& arguments) { return runDryProgram(arguments, out, err); }
};

TEST_F(DryProgram, PrintsTheTranscriptOfAHostScriptRunFromItsDirectoryAsDriveC) {
    std::string script = file("job.scr", "REM %0 %1\r\n");
    EXPECT_EQ(run({script, "one"}), exitDone);
    EXPECT_EQ(out.str(), "[0:00:00.000] start \"C:\\job.scr one\"\n"
                         "[0:00:00.000] 1: REM C:\\JOB.SCR ONE => 0\n"
                         "[0:00:00.000] end, exit code 0\n");
    EXPECT_EQ(err.str(), "");
}

// The scenario's script names the simulated drives, even where the host holds a file of that
// very name (on Windows, or a name such as "C:\S\RUN.SCR" that is a plain file name here): the
// dry run never runs the host's file in the place of the mapped one.
TEST_F(DryProgram, TheScenariosScriptIsTheMappedOneNeverAHostFileOfThatName) {
    fs::create_directories(dir / "drive" / "S");
    file("drive/S/RUN.SCR", "REM the mapped script\r\n");
    file("C:\\S\\RUN.SCR", "REM the host's file\r\n");
    std::string scenario = file("run.scenario", "[run]\nscript = C:\\S\\RUN.SCR\n[drives]\nC = drive\n");
    fs::path before = fs::current_path();
    fs::current_path(dir);
    int exitCode = run({"--scenario", scenario});
    fs::current_path(before);
    EXPECT_EQ(exitCode, exitDone) << err.str();
    EXPECT_NE(out.str().find("1: REM the mapped script => 0"), std::string::npos) << out.str();
}

TEST_F(DryProgram, BadInputEndsWithExitCodeTwoAndSaysWhere) {
    std::string script = file("job.scr", "REM x\r\n");
    std::string badScenario = file("bad.scenario", "[run]\ntime limit = soon\n");
    std::string badExpect = file("bad.expect", "[expect]\nexist = C:\\X\n");
    std::string unixScript = file("unix.scr", "REM lines that end in LF alone\nREM x\n");
    std::string markInside = file("mark.scr", "REM one\r\n\xef\xbb\xbfREM two\r\nREM three\r\n");
    std::string longScript;
    for (int i = 0; i < 16381; ++i)
        longScript += "REM\r\n";
    longScript = file("long.scr", longScript);
    // What a scenario may hold is bounded: a huge one is refused at once, not staged in gigabytes.
    std::string manyFiles = "[files]\n", hugeText = "[files]\n";
    for (int i = 0; i <= 50000; ++i)
        manyFiles += "C:\\F" + std::to_string(i) + " =\n";
    while (hugeText.size() <= (4u << 20))
        hugeText += "C:\\A\\LONGER\\NAME\\OF\\A\\FILE.TXT = one line of text\n";
    std::string tooManyFiles = file("many.scenario", manyFiles), tooLarge = file("huge.scenario", hugeText);
    fs::create_directory(dir / "recorded");
    std::string expectsFolder = file("folder.expect", "[expect]\ntranscript = recorded\n");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--scenario", badScenario, script}, badScenario + ":2: \"time limit\": \"soon\" is not a duration"},
        {{(dir / "missing.scr").string()}, (dir / "missing.scr").string() + ": no such script"},
        {{"C:\\NOT\\THERE.SCR"}, "C:\\NOT\\THERE.SCR: no such script on the simulated drives"},
        {{"--scenario", (dir / "none.scenario").string(), script}, "none.scenario: no such file"},
        {{"--expect", badExpect, script}, badExpect + ":2: unknown expectation \"exist\""},
        {{}, "no script: name one, or give [run] script = in the scenario"},
        {{unixScript}, "C:\\unix.scr: ZEMOK cannot load it: not a text file with CR LF line ends"},
        {{"/M", longScript}, "C:\\long.scr: ZEMOK cannot load it: more lines than memory mode holds"},
        {{markInside}, "C:\\mark.scr: ZEMOK cannot load it: a line the ANSI code page cannot hold"},
        {{"--scenario", tooManyFiles, script},
         tooManyFiles + ":50002: [files] holds more than the 50000 entries it may"},
        {{"--scenario", tooLarge, script}, tooLarge + ": is larger than the 4 MB it may be"},
        {{"--scenario", dir.string(), script}, dir.string() + ": is a directory, not a file"},
        {{"--expect", dir.string(), script}, dir.string() + ": is a directory, not a file"},
        {{"--expect", expectsFolder, script}, (dir / "recorded").string() + ": is a directory, not a file"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--scenario"}, "--scenario needs a file name"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.arguments), exitBadInput) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

// The lines of a transcript that differs are printed, into a CI log: an expectations file names
// one beside it or on a mapped drive, never any other file of the host.
TEST_F(DryProgram, AnExpectedTranscriptIsReadOnlyBesideTheExpectationsOrOnTheDrives) {
    std::string script = file("job.scr", "REM x\r\n");
    file("SECRET.TXT", "the secret\n");
    fs::create_directories(dir / "ci" / "expected");
    fs::create_directories(dir / "drive");
    file("drive/run.transcript", "other\n");
    file("ci/expected/run.transcript", "other\n");
    fs::create_symlink("../SECRET.TXT", dir / "ci" / "link.transcript");
    std::string scenario = file("ci/job.scenario", "[drives]\nD = ../drive\n");
    struct Row {
        std::string transcript;
        int exitCode;
    } const rows[] = {
        {"../SECRET.TXT", exitBadInput},
        {(dir / "SECRET.TXT").string(), exitBadInput},
        {"link.transcript", exitBadInput},
        {"expected/../../SECRET.TXT", exitBadInput},
        {"expected/run.transcript", exitExpectationFailed},
        {(dir / "drive/run.transcript").string(), exitExpectationFailed},
    };
    for (const Row& row : rows) {
        err.str("");
        std::string expect = file("ci/job.expect", "[expect]\ntranscript = " + row.transcript + "\n");
        EXPECT_EQ(run({"--quiet", "--scenario", scenario, "--expect", expect, script}), row.exitCode) << row.transcript;
        EXPECT_EQ(err.str().find("the secret"), std::string::npos) << err.str();
        std::string said = row.exitCode == exitBadInput
                               ? expect + ":2: transcript " + row.transcript + ": a transcript is read only"
                               : "-other";
        EXPECT_NE(err.str().find(said), std::string::npos) << err.str();
    }
}

// Deleting a file that is not there leaves error level 2, so the expected 0 fails. The run itself
// went well, which is why the exit code differs from that of bad input. --quiet silences the
// transcript but not the reasons.
TEST_F(DryProgram, FailedExpectationsEndWithExitCodeOneAndTheirReasons) {
    std::string script = file("job.scr", "DEL C:\\NONE.TXT\r\n");
    std::string expect = file("job.expect", "[expect]\nerrorlevel = 0\n");
    EXPECT_EQ(run({"--quiet", "--expect", expect, script}), exitExpectationFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), expect + ":2: errorlevel = 0: is \"2\", expected \"0\"\n");
}

TEST_F(DryProgram, ATranscriptFileRecordedOnceIsTheExpectationOfTheNextRun) {
    std::string script = file("job.scr", "SET $A=1\r\nWAIT 5\r\n");
    std::string recorded = (dir / "job.transcript").string();
    // With --transcript the lines go to the file and nothing is printed. The WAIT does not spoil
    // the later comparison, since its time is virtual and the same in each run.
    EXPECT_EQ(run({"--transcript", recorded, script}), exitDone);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(run({"--quiet", "--expect", recorded, script}), exitDone);
    // Written under the same name, so the path in script and the simulated path in the transcript
    // stay the same and only the changed line can differ.
    file("job.scr", "SET $A=2\r\nWAIT 5\r\n");
    EXPECT_EQ(run({"--quiet", "--expect", recorded, script}), exitExpectationFailed);
    // The difference reads from the recording to the new run: "-" marks the line that was expected
    // and "+" the one that came instead.
    EXPECT_NE(err.str().find("-[0:00:00.000] 1: SET $A=1 => 0\n+[0:00:00.000] 1: SET $A=2 => 0"), std::string::npos)
        << err.str();
}

TEST_F(DryProgram, CommandModeAndTheLimitStop) {
    EXPECT_EQ(run({"/C", "REM", "one"}), exitDone);
    EXPECT_NE(out.str().find("1: REM ONE => 0"), std::string::npos) << out.str();
    std::string script = file("loop.scr", ":top\r\nGOTO top\r\n");
    std::string scenario = file("loop.scenario", "[run]\nline limit = 10\n");
    EXPECT_EQ(run({"--quiet", "--scenario", scenario, script}), exitStoppedAtLimit);
}

// The parent directory of the transcript does not exist, so the file cannot be opened. The exit
// code reports that, but the directory the script made must still reach the host, and both
// outcomes are told on the error stream.
TEST_F(DryProgram, ATranscriptThatCannotBeWrittenStillLetsTheRunBeWrittenBack) {
    std::string script = file("job.scr", "MD C:\\OUT\r\n");
    std::string unwritable = (dir / "no-such-dir" / "job.transcript").string();
    EXPECT_EQ(run({"--write-back", "--transcript", unwritable, script}), exitBadInput);
    EXPECT_TRUE(fs::is_directory(dir / "OUT"));
    EXPECT_NE(err.str().find("written back: made " + (dir / "OUT").string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(unwritable + ": cannot be written"), std::string::npos) << err.str();
}

TEST_F(DryProgram, ADriveThatCannotBeReachedSaysWhy) {
    // A link to itself can never be resolved, so the system reports an error other than "not
    // found"; the message must pass that reason on and not claim that the directory is missing.
    fs::create_directory_symlink(dir / "loop", dir / "loop");
    file("file.txt", "");
    struct Case {
        std::string drive, message;
    };
    const Case cases[] = {
        {"loop", "host directory " + (dir / "loop").string() + " cannot be reached: Too many levels of symbolic links"},
        {"file.txt", "host directory " + (dir / "file.txt").string() + " is not a directory"},
        {"none", "host directory " + (dir / "none").string() + " does not exist"},
    };
    for (const Case& c : cases) {
        err.str("");
        // The drive is given as a bare name and looked up beside the scenario file. The same file
        // is rewritten for each case.
        std::string scenario = file("d.scenario", "[drives]\nD = " + c.drive + "\n");
        EXPECT_EQ(run({"--scenario", scenario, "/C", "REM"}), exitBadInput);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

} // namespace
} // namespace zemok::dry

namespace zemok::dry {
namespace {

// The finding names the host path with line and column, the transcript the simulated one. A
// warning from --check alone does not change the exit code, nor does the failed start, whose error
// level 2 stays within the script.
TEST_F(DryProgram, CheckPrintsTheCheckersFindingsBeforeTheTranscript) {
    std::string script = file("job.scr", "WAITOPN 10 Notepad\r\n");
    EXPECT_EQ(run({"--check", script}), exitDone);
    EXPECT_EQ(out.str(), script + ":1:1: warning: WAITOPN is not a command; this line starts a program named WAITOPN. "
                                  "Did you mean WAITOPEN? [unknown-command]\n"
                                  "[0:00:00.000] start \"C:\\job.scr\"\n"
                                  "[0:00:00.000] 1: WAITOPN 10 Notepad => 2\n"
                                  "[0:00:00.000]     program start failed \"WAITOPN 10 Notepad\" in C:\\: error 2\n"
                                  "[0:00:00.000] end, exit code 0\n");
}

TEST_F(DryProgram, AScenarioThatWantsACleanCheckFailsTheRunOnAnyFinding) {
    std::string scenario = file("clean.scenario", "[run]\ncheck clean = yes\n");
    EXPECT_EQ(run({"--quiet", "--scenario", scenario, file("bad.scr", "WAIT 1\r\nGOTO nowhere\r\n")}),
              exitExpectationFailed);
    EXPECT_NE(err.str().find("bad.scr:2:1: error: no line defines the label :NOWHERE"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("the checker finds nothing in; it found 1"), std::string::npos) << err.str();
    err.str("");
    EXPECT_EQ(run({"--quiet", "--scenario", scenario, file("good.scr", "WAIT 1\r\n")}), exitDone);
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace zemok::dry
