// The trace log on the simulated desktop: a first line, the lines the script ran with their
// numbers and error levels, and a last line, each with the copy's instance, appended as they
// come; none without the zemok.ini key.
#include "support/LogEntries.h"
#include "support/Scenario.h"
#include "zemok_version.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// The version is joined in as a string literal when the file is compiled. The "[1]" fits only the
// first copy on a desktop, so a test that starts a second copy builds its own prefix.
const std::string started = "[1] start ZEMOK " ZEMOK_VERSION_TEXT ", command line: ";

// The script mixes a jump, a label, an IF with a command behind it and two kinds of secret, so
// that one log shows which lines get an entry, under which number, and what is masked in them.
TEST(TraceLog, EveryExecutedLineIsAppendedWithItsNumberAndErrorLevel) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\LOGS\\RUN.LOG");
    desktop.addDirectory("C:\\LOGS");
    // An entry from an earlier run: it must still come first afterwards, which shows that the log
    // is appended to and not started anew. The expected entries lack its date and time, because
    // logEntries leaves them off.
    desktop.addFile("C:\\LOGS\\RUN.LOG", "1996-03-06 10:00:00.00 start C:\\S\\OLD.SCR\r\n");
    desktop.network.addShare("\\\\SRV\\DATA", "PW1");
    runScript(desktop,
              {"GOTO on", "REM skipped", ":on", "IF NOT EXIST C:\\X DEL C:\\X", "NETADD F: \\\\SRV\\DATA %1",
               "REM %1 again", "SET $PASSWORD=Hush", "REM said %$PASSWORD%"},
              "", "pw1");
    EXPECT_EQ(logEntries(desktop, "C:\\LOGS\\RUN.LOG"), (std::vector<std::string>{
                                                            "start C:\\S\\OLD.SCR",
                                                            started + "C:\\S\\TEST.SCR ***, script C:\\S\\TEST.SCR",
                                                            "[1] 1: GOTO on => 0",
                                                            "[1] 4: IF NOT EXIST C:\\X DEL C:\\X => 0",
                                                            "[1] 4: DEL C:\\X => 2",
                                                            "[1] 5: NETADD F: \\\\SRV\\DATA *** => 0",
                                                            "[1] 6: REM *** again => 0",
                                                            "[1] 7: SET $PASSWORD=*** => 0",
                                                            "[1] 8: REM said *** => 0",
                                                            "[1] end: script ended, exit code 0",
                                                        }));
    // Searches the raw file, so that the parameter cannot hide in a part that logEntries leaves
    // off.
    EXPECT_EQ(desktop.file("C:\\LOGS\\RUN.LOG")->data.find("pw1"), std::string::npos);
}

TEST(TraceLog, TheAnswerToAPasswordQuestionIsMaskedInEveryLaterLine) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
    desktop.addFile("C:\\S\\TEST.SCR", crlf({"MESSAGE Login", "Password?", ".ASK $PASSWORD", "REM got %$PASSWORD%"}));
    startProgram(desktop, "C:\\S\\TEST.SCR", [](sim::SimProcess& process) {
        // The text has to be typed before the Enter that closes the question, or $PASSWORD would
        // not hold it.
        process.typeAt(1, "hush");
        process.keyAt(2, 0x0D);
    });
    EXPECT_EQ(
        logEntries(desktop, "C:\\RUN.LOG"),
        (std::vector<std::string>{started + "C:\\S\\TEST.SCR, script C:\\S\\TEST.SCR", "[1] 1: MESSAGE Login => 0",
                                  "[1] 4: REM got *** => 0", "[1] end: script ended, exit code 0"}));
    EXPECT_EQ(desktop.file("C:\\RUN.LOG")->data.find("hush"), std::string::npos);
}

// How a run ended is its last line; a script that could not be loaded has the name as given.
TEST(TraceLog, TheLastLineSaysHowTheRunEnded) {
    struct Case {
        const char* commandLine;
        const char* script; // written as C:\S\T.SCR, or null
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"c:\\s\\t.scr",
         "GOTO nowhere\r\n",
         {started + "c:\\s\\t.scr, script C:\\S\\T.SCR", "[1] 1: GOTO nowhere => 0",
          "[1] end: Label not found: NOWHERE, exit code 103"}},
        {"/M C:\\S\\NONE.SCR a",
         nullptr,
         {started + "/M C:\\S\\NONE.SCR ***, script C:\\S\\NONE.SCR",
          "[1] end: load failed: not found, exit code 101"}},
        {"C:\\S\\T.SCR",
         "REM unix\n",
         {started + "C:\\S\\T.SCR, script C:\\S\\T.SCR",
          "[1] end: load failed: not a text file with CR LF line ends, exit code 101"}},
        {"/C set $x=1", nullptr, {started + "/C", "[1] 1: SET $X=1 => 0", "[1] end: script ended, exit code 0"}},
        {"C:\\S\\T.SCR",
         "EXIT\r\nREM not run\r\n",
         {started + "C:\\S\\T.SCR, script C:\\S\\T.SCR", "[1] 1: EXIT => 0", "[1] end: script ended, exit code 0"}},
        {"C:\\S\\T.SCR",
         "MESSAGE m\r\nno end line\r\n",
         {started + "C:\\S\\T.SCR, script C:\\S\\T.SCR", "[1] 1: MESSAGE m => 0",
          "[1] end: MESSAGE block not closed, exit code 104"}},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
        // With null no file is made: one such case needs the load to fail, and the /C case has no
        // script.
        if (c.script) desktop.addFile("C:\\S\\T.SCR", c.script);
        startProgram(desktop, c.commandLine);
        EXPECT_EQ(logEntries(desktop, "C:\\RUN.LOG"), c.entries) << c.commandLine;
    }
}

// Two copies that share one log: each line names the copy it came from.
TEST(TraceLog, EachLineNamesItsCopy) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
    desktop.addFile("C:\\S\\B.SCR", crlf({"REM b"}));
    desktop.addFile("C:\\S\\A.SCR", crlf({"TRACE", "REM copy B runs now", "TRACE OFF", "REM a"}));
    // Declared outside the callback, so that the second run's result outlives the call that
    // assigns it.
    ProgramRun copyB;
    ProgramRun copyA = startProgram(desktop, "C:\\S\\A.SCR", [&](sim::SimProcess& a) {
        a.whileBoxOpen = [&](const sim::RecordedBox& box) {
            if (box.text == "REM copy B runs now") copyB = startProgram(desktop, "C:\\S\\B.SCR");
        };
    });
    const std::string startedB = "[2] start ZEMOK " ZEMOK_VERSION_TEXT ", command line: ";
    EXPECT_EQ(
        logEntries(desktop, "C:\\RUN.LOG"),
        (std::vector<std::string>{started + "C:\\S\\A.SCR, script C:\\S\\A.SCR", "[1] 1: TRACE => 0",
                                  startedB + "C:\\S\\B.SCR, script C:\\S\\B.SCR", "[2] 1: REM b => 0",
                                  "[2] end: script ended, exit code 0", "[1] 2: REM copy B runs now => 0",
                                  "[1] 3: TRACE OFF => 0", "[1] 4: REM a => 0", "[1] end: script ended, exit code 0"}));
}

TEST(TraceLog, WithoutTheKeyOrWithAFileThatCannotBeMadeTheScriptRunsWithoutALog) {
    for (const char* trace : {"", "C:\\NO\\SUCH\\DIR\\RUN.LOG"}) {
        sim::SimDesktop desktop;
        // The first pass leaves the key out altogether instead of setting it to an empty name.
        if (*trace) desktop.setProfile("zemok.ini", "default", "trace", trace);
        ProgramRun run = runScript(desktop, {"TRACE", "REM shown"});
        EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{"REM shown"}));
        // The root holds just its usual directories: no log was written there, and the missing
        // C:\NO was not created to make room for one.
        EXPECT_EQ(desktop.entriesOf("C:\\"), (std::vector<std::string>{"S", "WINDOWS", "ZEMOK"}));
    }
}

// A log file marked read-only is left as it is, whatever the system would let a program do.
TEST(TraceLog, AReadOnlyLogFileIsNotWritten) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
    desktop.addFile("C:\\RUN.LOG", "old\r\n");
    desktop.file("C:\\RUN.LOG")->attributes = 0x21;
    ProgramRun run = runScript(desktop, {"TRACE", "REM shown"});
    // The whole content is compared, so even a lone start or end entry would fail the test.
    EXPECT_EQ(desktop.file("C:\\RUN.LOG")->data, "old\r\n");
    EXPECT_EQ(run.boxTexts(), std::vector<std::string>{"REM shown"});
}

} // namespace
} // namespace zemok::test
