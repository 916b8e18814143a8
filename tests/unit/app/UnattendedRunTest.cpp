// /Q: every box takes at once what its default or time-out gives, no dialog is shown and nothing
// waits for a person; /L names the run's log, which then holds each box taken and the end.
#include "app/CommandLine.h"
#include "base/RunEnd.h"
#include "support/LogEntries.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zemok::test {
namespace {

const std::vector<std::string> everyKindOfBox = {
    "TRACE",
    "MESSAGE Setup",
    "Installing %4",
    "please wait",
    ".Fine,0",
    "TRACE OFF",
    "SET $DIR=C:\\NOTES",
    "MESSAGE Where",
    "Install into:",
    ".ASK $DIR",
    "SET $ASKED=%$ERRORLEVEL%",
    "SET $PASSWORD=old",
    "MESSAGE Login",
    ".ASK $PASSWORD",
    "MESSAGE Go on?",
    "Y or N",
    ".CHOICE N,Y",
    "SET $CHOSEN=%$ERRORLEVEL%",
    "GOTO nowhere",
};

TEST(UnattendedRun, EveryBoxTakesItsDefaultAtOnceAndTheLogHoldsEach) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\SETUP.SCR", crlf(everyKindOfBox));
    ProgramRun run = startProgram(desktop, "/Q /L C:\\SETUP.LOG C:\\S\\SETUP.SCR notes");
    EXPECT_TRUE(run.process->boxes.empty());
    EXPECT_TRUE(run.process->dialogs.empty());
    EXPECT_LT(desktop.nowMs, 1000u) << "nothing waited"; // a plain message without time-out waits for ever
    EXPECT_EQ(run.exitCode, exitcode::labelNotFound);
    std::vector<std::string> entries = logEntries(desktop, "C:\\SETUP.LOG");
    std::vector<std::string> boxes;
    for (const std::string& entry : entries)
        if (entry.rfind("[1] box ", 0) == 0) boxes.push_back(entry.substr(8));
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "\"command:\": MESSAGE Setup => OK",
                         "\"Setup\": Installing NOTES | please wait => button Fine",
                         "\"command:\": TRACE OFF => OK",
                         "\"Where\": Install into: => answer \"C:\\NOTES\"",
                         "\"Login\":  => answer ***",
                         "\"Go on?\": Y or N => choice 1 (the first item)",
                         "\"NOWHERE\": Label not found => OK",
                     }));
    EXPECT_EQ(entries.back(), "[1] end: Label not found: NOWHERE, exit code 103");
    auto logged = [&entries](const std::string& text) {
        return std::find(entries.begin(), entries.end(), text) != entries.end();
    };
    EXPECT_TRUE(logged("[1] 11: SET $ASKED=0 => 0"));  // the question kept C:\NOTES
    EXPECT_TRUE(logged("[1] 18: SET $CHOSEN=1 => 1")); // the choice gave its first item
    EXPECT_EQ(desktop.file("C:\\SETUP.LOG")->data.find("old"), std::string::npos);
}

// Without a log the run takes the boxes all the same; a question whose variable is empty gives 2
// as an empty answer does; the error box of a failed load is taken too.
TEST(UnattendedRun, WithoutALogNothingWaitsEither) {
    sim::SimDesktop desktop;
    ProgramRun run =
        runScript(desktop, {"MESSAGE Name", ".ASK $NAME", "SET C:\\OUT.INI|run|asked=%$ERRORLEVEL%"}, "/Q");
    EXPECT_TRUE(run.process->dialogs.empty());
    EXPECT_EQ(desktop.profiles.readPrivate("C:\\OUT.INI", "run", "asked", ""), "2");
    EXPECT_EQ(run.exitCode, 0);
    ProgramRun missing = startProgram(desktop, "/Q C:\\S\\NONE.SCR");
    EXPECT_TRUE(missing.process->boxes.empty());
    EXPECT_EQ(missing.exitCode, exitcode::loadFailed);
}

// /L takes the place of zemok.ini's trace key for its run; without /L the key still works.
TEST(UnattendedRun, TheLogOfTheCommandLineComesBeforeTheTraceKey) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\TRACE.LOG");
    desktop.addDirectory("C:\\MY LOGS");
    desktop.addFile("C:\\S\\T.SCR", crlf({"EXIT 3010"}));
    startProgram(desktop, "/L \"C:\\MY LOGS\\RUN.LOG\" C:\\S\\T.SCR");
    EXPECT_EQ(desktop.file("C:\\TRACE.LOG"), nullptr);
    std::vector<std::string> entries = logEntries(desktop, "C:\\MY LOGS\\RUN.LOG");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_NE(entries[0].find("command line: /L \"C:\\MY LOGS\\RUN.LOG\" C:\\S\\T.SCR, script C:\\S\\T.SCR"),
              std::string::npos)
        << entries[0];
    EXPECT_EQ(entries[2], "[1] end: script ended, exit code 3010");
    startProgram(desktop, "C:\\S\\T.SCR");
    EXPECT_EQ(logEntries(desktop, "C:\\TRACE.LOG").back().substr(4), "end: script ended, exit code 3010");
}

TEST(UnattendedRun, TheSwitchesAreReadWithTheOthers) {
    struct Case {
        const char* commandLine;
        bool unattended;
        const char* logFile;
        const char* scriptName;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"/Q x.scr", true, "", "X.SCR", {"/Q", "x.scr"}},
        {"/q/m x.scr", true, "", "X.SCR", {"/q/m", "x.scr"}},
        {"/L run.log x.scr a", false, "run.log", "X.SCR", {"/L", "run.log", "x.scr", "a"}},
        {"/Q /L \"C:\\My Logs\\a.log\" /M x.scr",
         true,
         "C:\\My Logs\\a.log",
         "X.SCR",
         {"/Q", "/L", "C:\\My Logs\\a.log", "/M", "x.scr"}},
        {"/L/Q x.scr", true, "", "X.SCR", {"/L/Q", "x.scr"}}, // "/L" and another switch: no file
        {"/L", false, "", "", {"/L"}},
        {"x.scr /Q /L y", false, "", "X.SCR", {"x.scr", "/Q", "/L", "y"}}, // after the name: parameters
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        InterpreterState state;
        readCommandLine(state, desktop.profiles, c.commandLine);
        EXPECT_EQ(state.unattended, c.unattended) << c.commandLine;
        EXPECT_EQ(state.logFile, c.logFile) << c.commandLine;
        EXPECT_EQ(state.scriptName.str(), c.scriptName) << c.commandLine;
        EXPECT_EQ(commandLineWords(c.commandLine), c.words) << c.commandLine;
    }
}

} // namespace
} // namespace zemok::test
