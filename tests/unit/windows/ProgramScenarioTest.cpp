// Program lines, RUN and RESTART on the simulated desktop: what is started, how it is shown,
// the error levels, and the wait for the started program's end.
#include "base/RunEnd.h"
#include "windows/WindowsScenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// Runs small scripts through runWithDesktop and reads back what the simulated system recorded.
// Programs are registered on the desktop before the run; the callback arranges what happens to the
// script's own process, such as a close at a given time. With TRACE on, lines show up as boxes
// with their time, so a REM holding %$ERRORLEVEL% after the tested line reveals both the level it
// left and when the script went on.
sim::SimProgram runsFor(std::uint64_t ms, const std::string& caption = "") {
    sim::SimProgram program;
    program.runsForMs = ms;
    program.windowCaption = caption;
    return program;
}

// Starting a program registered this way fails with the given code.
sim::SimProgram failsWith(int code) {
    sim::SimProgram program;
    program.failWith = code;
    return program;
}

// A plain line is split at its first blank, so anything after that one blank belongs to the
// parameters. RUN first takes off a show keyword, and only in front of the program: in the last
// case ICON is a parameter. RUN HIDE still makes a call, with an empty file name.
TEST(ProgramScenario, WhatIsStartedAndHow) {
    struct Case {
        const char* line;
        const char* file;
        const char* parameters;
        int showCommand;
    } cases[] = {
        {"notepad.exe readme.txt", "notepad.exe", "readme.txt", 1},
        {"notepad.exe  readme.txt", "notepad.exe", " readme.txt", 1}, // the second blank stays
        {"  notepad.exe\t", "notepad.exe", "", 1},
        {"C:\\Program Files\\x.exe /a", "C:\\Program", "Files\\x.exe /a", 1}, // no quoting
        {"RUN notepad.exe", "notepad.exe", "", 9},
        {"RUN ICON notepad.exe a \"b c\"", "notepad.exe", "a \"b c\"", 2},
        {"RUN full notepad.exe", "notepad.exe", "", 3},
        {"RUN HIDE notepad.exe", "notepad.exe", "", 0},
        {"RUN NORMAL   notepad.exe", "notepad.exe", "", 9},
        {"RUN HIDE", "", "", 0},
        {"RUN notepad.exe ICON", "notepad.exe", "ICON", 9},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.currentDirectory = "C:\\WORK";
        desktop.addDirectory("C:\\WORK");
        // No program is registered here, as the call is recorded even when the start fails. WAIT
        // OFF keeps the script from waiting for what it starts.
        ProgramRun run = runWithDesktop(desktop, {"WAIT OFF", c.line}, [](sim::SimProcess&) {});
        // Has to be an ASSERT, since the next line indexes the first call.
        ASSERT_EQ(run.process->shellCalls.size(), 1u) << c.line;
        const sim::ShellCall& call = run.process->shellCalls[0];
        EXPECT_EQ(call.file, c.file) << c.line;
        EXPECT_EQ(call.parameters, c.parameters) << c.line;
        EXPECT_EQ(call.showCommand, c.showCommand) << c.line;
        EXPECT_EQ(call.directory, "C:\\WORK") << c.line;
    }
}

// A start that succeeds leaves 0. A failure code is passed on, as 31 is, except that 0 becomes 25
// so that it can't be taken for success.
TEST(ProgramScenario, ErrorLevelsOfAStart) {
    struct Case {
        const char* line;
        const char* errorLevel;
    } cases[] = {
        {"started.exe", "0"}, {"RUN started.exe", "0"},  {"missing.exe", "2"}, {"RUN missing.exe", "2"},
        {"zero.exe", "25"},   {"RUN noassoc.doc", "31"}, {"RUN HIDE", "2"},    {"RUN", "2"},
        {"RUN doc.txt", "0"},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.programs.add("started.exe", runsFor(1000));
        desktop.programs.add("zero.exe", failsWith(0));
        desktop.programs.add("noassoc.doc", failsWith(31));
        sim::SimProgram document;
        // A start may succeed without giving a process to wait for; the level is 0 all the same
        // and the script goes on.
        document.yieldsNoProcess = true;
        desktop.programs.add("doc.txt", document);
        ProgramRun run = runWithDesktop(desktop, {"TRACE", c.line, "REM %$ERRORLEVEL%"}, [](sim::SimProcess&) {});
        EXPECT_EQ(run.boxTexts().back(), std::string("REM ") + c.errorLevel) << c.line;
    }
}

// Unlike RUN HIDE, a bare RUN makes no call to the system, though both leave error level 2.
TEST(ProgramScenario, RunWithoutArgumentStartsNothing) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"RUN"}, [](sim::SimProcess&) {});
    EXPECT_TRUE(run.process->shellCalls.empty());
}

TEST(ProgramScenario, TheNextLineRunsOnlyAfterTheStartedProgramHasEnded) {
    for (const char* line : {"setup.exe /q", "RUN setup.exe /q"}) {
        sim::SimDesktop desktop;
        desktop.programs.add("setup.exe", runsFor(9000, "Setup"));
        ProgramRun run = runWithDesktop(desktop, {"TRACE", line, "REM %$ERRORLEVEL%"}, [](sim::SimProcess&) {});
        // The twelfth wake-up, at 8400 ms, comes before the program's end at 9000; the thirteenth
        // is at 9100, and the pass over the queue adds 1 ms.
        EXPECT_EQ(tracedLine(run, "REM 0").atMs, 9101u) << line; // the 700 ms timer's 13th wake-up
        // The process held for the wait is given back once, and the timer is gone afterwards.
        EXPECT_EQ(run.process->releasedProcesses.size(), 1u) << line;
        EXPECT_EQ(run.window->interpreter().state.timerId, 0u);
    }
}

TEST(ProgramScenario, WithWaitOffTheScriptGoesOnAtOnce) {
    sim::SimDesktop desktop;
    desktop.programs.add("setup.exe", runsFor(9000, "Setup"));
    ProgramRun run = runWithDesktop(
        desktop, {"TRACE", "WAIT OFF", "setup.exe", "REM %$ERRORLEVEL%", "WAIT ON", "setup.exe", "REM again"},
        [](sim::SimProcess&) {});
    EXPECT_EQ(tracedLine(run, "REM 0").atMs, 0u);
    // The second setup.exe also starts at 0 ms, because nothing before it waited, so its wait ends
    // at the same time as a single one.
    EXPECT_EQ(tracedLine(run, "REM again").atMs, 9101u);
}

TEST(ProgramScenario, ClosingTheProgramWindowEndsTheProgramWaitButNotTheStartedProgram) {
    sim::SimDesktop desktop;
    desktop.programs.add("notepad.exe", runsFor(0, "Untitled - Notepad"));
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "notepad.exe", "REM never"},
                                    [](sim::SimProcess& p) { p.systemCommandAt(5000, SC_CLOSE_COMMAND); });
    EXPECT_EQ(run.boxTexts(), (Lines{"notepad.exe"}));
    EXPECT_EQ(run.exitCode, exitcode::closed);
    EXPECT_EQ(closesPostedToSelf(run), 0);
    ASSERT_EQ(desktop.windows.size(), 1u);
    EXPECT_EQ(desktop.windows[0].caption, "Untitled - Notepad");
    EXPECT_LT(desktop.nowMs, 5100u);
}

TEST(ProgramScenario, WmQuitDuringAProgramWaitEndsTheProgramWithItsCode) {
    sim::SimDesktop desktop;
    desktop.programs.add("notepad.exe", runsFor(0, "Untitled - Notepad"));
    ProgramRun run =
        runWithDesktop(desktop, {"TRACE", "notepad.exe", "REM never"}, [](sim::SimProcess& p) { p.quitAt(3000, 42); });
    EXPECT_EQ(run.boxTexts(), (Lines{"notepad.exe"}));
    EXPECT_EQ(run.exitCode, 42);
}

TEST(ProgramScenario, RestartHandsItsProgramToTheSystem) {
    struct Case {
        const char* line;
        const char* program;
        const char* parameters;
    } cases[] = {
        {"RESTART", "", ""},
        {"RESTART install.exe", "install.exe", ""},
        {"RESTART install.exe   /s  /q", "install.exe", "/s  /q"},
    };
    for (const Case& c : cases) {
        for (bool accepted : {false, true}) {
            sim::SimDesktop desktop;
            ProgramRun run = runWithDesktop(desktop, {"TRACE", c.line, "REM %$ERRORLEVEL%"},
                                            [&](sim::SimProcess& p) { p.acceptRestart = accepted; });
            ASSERT_EQ(desktop.programs.restarts.size(), 1u) << c.line;
            EXPECT_EQ(desktop.programs.restarts[0].program, c.program) << c.line;
            EXPECT_EQ(desktop.programs.restarts[0].parameters, c.parameters) << c.line;
            // A refusal goes on with the next line; once the system has taken the restart no
            // further line runs.
            EXPECT_EQ(run.boxTexts(), accepted ? Lines{c.line} : (Lines{c.line, "REM 2"})) << c.line;
        }
    }
}

// An accepted restart ends the run at once: the icon leaves the desktop, no further line runs
// (the one after the then-part's RESTART neither), and the program waits, hidden, until the system
// ends it; a system that never does leaves it ending by itself a minute later.
TEST(ProgramScenario, AnAcceptedRestartEndsTheRunAndWaitsForTheSystemToEndIt) {
    struct Case {
        const char* name;
        std::uint64_t systemEndsAtMs; // 0: never
        std::uint64_t endsAtMs;
    } cases[] = {{"the system ends it", 5000, 5000}, {"no end comes", 0, 60000}};
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        bool iconShown = true;
        ProgramRun run = runWithDesktop(desktop, {"TRACE", "IF 1==1 RESTART", "REM after"}, [&](sim::SimProcess& p) {
            p.acceptRestart = true;
            if (c.systemEndsAtMs) p.quitAt(c.systemEndsAtMs, 0);
            desktop.schedule(1000, [&] {
                for (const sim::SimWindow& w : desktop.windows)
                    if (w.className == MainWindow::className) iconShown = w.visible;
            });
        });
        EXPECT_EQ(run.boxTexts(), (Lines{"IF 1==1 RESTART", "RESTART"})) << c.name;
        EXPECT_FALSE(iconShown) << c.name;
        EXPECT_EQ(desktop.programs.restarts.size(), 1u) << c.name;
        EXPECT_GE(desktop.nowMs, c.endsAtMs) << c.name;
        EXPECT_LT(desktop.nowMs, c.endsAtMs + 1000) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name;
    }
}

} // namespace
} // namespace zemok::test
