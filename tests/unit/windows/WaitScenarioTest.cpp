// WAIT n, WAIT ON/OFF, WAIT DROP, WAITOPEN and WAITCLOSE on the simulated desktop. Each pass
// over the queue costs the simulated program 1 ms, so a wait that ends at its first wake-up
// after T ms ends at T + 1.
#include "base/RunEnd.h"
#include "windows/Waits.h"
#include "windows/WindowsScenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

TEST(WaitPeriods, LongWaitsWakeLessOften) {
    struct Case {
        std::int32_t seconds;
        unsigned period;
    } cases[] = {{-5, 0},   {0, 0},    {1, 0},     {2, 2},     {65, 65},    {66, 33},        {100, 50},
                 {130, 65}, {131, 33}, {1000, 62}, {3600, 56}, {32767, 64}, {2147483647, 64}};
    for (const Case& c : cases)
        EXPECT_EQ(wakeUpPeriodSeconds(c.seconds), c.period) << c.seconds;
}

TEST(WaitScenario, WaitSecondsEndsAtTheFirstWakeUpPastItsTime) {
    struct Case {
        const char* line;
        std::uint64_t endsAtMs;
    } cases[] = {
        // clang-format off
        {"WAIT 5", 5001},
        {"WAIT 100", 100001},   // wakes after 50 s, then sleeps for what remains
        {"WAIT 66", 66001},
        {"WAIT 1000", 1000001}, // wakes every 62 s; after 992 s it sleeps for the 8 s that remain
        {"WAIT 3600", 3600001},
        {"WAIT 1", 1001},       // sleeps for the second, then a pass
        {"WAIT 65541", 5001},   // low 16 bits: 5
        {"WAIT abc", 0},
        {"WAIT", 0},
        {"WAIT 5 s", 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run = runWithDesktop(desktop, {"TRACE", c.line, "REM after"}, [](sim::SimProcess&) {});
        EXPECT_EQ(tracedLine(run, "REM after").atMs, c.endsAtMs) << c.line;
        EXPECT_EQ(run.window->interpreter().state.timerId, 0u) << c.line;
    }
}

// A real program looks at the clock well within a millisecond of its timer's firing, and so
// finds exactly n seconds passed, not more: the wait then sleeps only for what remains.
TEST(WaitScenario, AWaitThatWakesAtExactlyItsTimeSleepsOnlyForWhatRemains) {
    using Periods = std::vector<unsigned>;
    struct Case {
        const char* line;
        std::uint64_t endsAtMs;
        Periods timers;
    } cases[] = {
        {"WAIT 1", 1001, {1000, 1}},
        {"WAIT 2", 2001, {2000, 1}},
        {"WAIT 5", 5001, {5000, 1}},
        {"WAIT 100", 100001, {50000, 1}},
        {"WAIT 1000", 1000001, {62000, 8000, 1}},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run =
            runWithDesktop(desktop, {"TRACE", c.line, "REM after"}, [](sim::SimProcess& p) { p.passCostMs = 0; });
        EXPECT_EQ(tracedLine(run, "REM after").atMs, c.endsAtMs) << c.line;
        EXPECT_EQ(run.process->wakeTimerPeriods, c.timers) << c.line;
        EXPECT_LE(run.process->queuePasses, c.endsAtMs / 1000 + 2) << c.line; // it slept between
    }
}

TEST(WaitScenario, ANegativeWaitSleepsOnATimerUntilItIsEnded) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "WAIT -1", "REM never"},
                                    [](sim::SimProcess& p) { p.systemCommandAt(10000, SC_CLOSE_COMMAND); });
    EXPECT_EQ(run.boxTexts(), (Lines{"WAIT -1"}));
    EXPECT_EQ(run.process->wakeTimerPeriods, (std::vector<unsigned>{1000}));
    EXPECT_LE(run.process->queuePasses, 15u); // a pass a second, not one a millisecond
}

TEST(WaitScenario, WaitNeverChangesTheErrorLevelAndLeavesWaitAbortedSet) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "WAITOPEN", "WAIT 2", "WAIT x", "REM %$ERRORLEVEL%"},
                                    [](sim::SimProcess&) {});
    EXPECT_EQ(run.boxTexts().back(), "REM 2");
    EXPECT_TRUE(run.window->interpreter().state.waitAborted);
}

TEST(WaitScenario, WaitZeroSleepsUntilAWmQuitEndsTheProgramWithItsCode) {
    sim::SimDesktop desktop;
    ProgramRun run =
        runWithDesktop(desktop, {"TRACE", "WAIT 0", "REM never"}, [](sim::SimProcess& p) { p.quitAt(250000, 7); });
    EXPECT_EQ(run.boxTexts(), (Lines{"WAIT 0"}));
    EXPECT_EQ(run.exitCode, 7);
    EXPECT_EQ(closesPostedToSelf(run), 0);
    EXPECT_EQ(desktop.nowMs, 250001u);
}

TEST(WaitScenario, ClosingFromTheSystemMenuEndsAnyWaitAndTheRun) {
    for (const char* wait : {"WAIT 0", "WAIT -1", "WAIT 100", "WAITOPEN Never", "WAITCLOSE TEST.SCR", "WAIT DROP"}) {
        sim::SimDesktop desktop;
        ProgramRun run = runWithDesktop(desktop, {"TRACE", wait, "REM never"},
                                        [](sim::SimProcess& p) { p.systemCommandAt(3000, SC_CLOSE_COMMAND); });
        EXPECT_EQ(run.boxTexts(), (Lines{wait})) << wait;
        EXPECT_EQ(run.exitCode, exitcode::closed) << wait;
        EXPECT_EQ(closesPostedToSelf(run), 0) << wait; // no further WM_CLOSE after the user's
        EXPECT_LT(desktop.nowMs, 3800u) << wait;
        EXPECT_TRUE(desktop.windows.empty()) << wait;
    }
}

TEST(WaitScenario, WaitOnAndOffArePrefixes) {
    struct Case {
        const char* line;
        bool waitForPrograms;
    } cases[] = {{"WAIT OFF", false}, {"WAIT offline", false}, {"WAIT ON", true},
                 {"WAIT once", true}, {"WAIT O", false},       {"WAIT", false}};
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run = runWithDesktop(desktop, {"WAIT OFF", c.line}, [](sim::SimProcess&) {});
        EXPECT_EQ(run.window->interpreter().state.waitForPrograms, c.waitForPrograms) << c.line;
    }
}

TEST(WaitScenario, WaitDropTakesTheFirstFileDroppedWhileItWaits) {
    using Calls = std::vector<std::pair<WindowHandle, int>>;
    sim::SimDesktop desktop;
    ProgramRun run =
        runWithDesktop(desktop, {"TRACE", "SHOW HIDE", "WAIT 2", "WAIT DROP", "REM %$DROP%"}, [](sim::SimProcess& p) {
            p.dropFileAt(1000, "C:\\EARLY.TXT"); // before the wait: refused
            p.dropFileAt(4000, "C:\\DATA\\REPORT.TXT");
        });
    EXPECT_EQ(tracedLine(run, "REM C:\\DATA\\REPORT.TXT").atMs, 4001u);
    EXPECT_FALSE(run.process->acceptsDrops);
    const Calls& calls = run.process->showCalls;
    WindowHandle self = run.process->mainWindow;
    ASSERT_GE(calls.size(), 3u);
    Calls last(calls.end() - 3, calls.end()); // the hidden icon comes back before the wait
    EXPECT_EQ(last, (Calls{{self, 2}, {self, 9}, {self, 2}}));
}

TEST(WaitScenario, WaitOpenSeesAWindowAppear) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "WAITOPEN Notepad", "REM %$ERRORLEVEL%"},
                                    [&](sim::SimProcess&) { sim::openWindowAt(desktop, 7000, "Untitled - Notepad"); });
    EXPECT_EQ(tracedLine(run, "REM 0").atMs, 7001u); // the 700 ms timer's tenth wake-up
    EXPECT_EQ(run.window->interpreter().state.timerId, 0u);
}

TEST(WaitScenario, WaitOpenOutcomes) {
    struct Case {
        const char* line;
        const char* caption;     // of the window that opens
        std::uint64_t opensAtMs; // 0: open before the script starts
        const char* errorLevel;
        std::uint64_t endsAtMs;
    } cases[] = {
        {"WAITOPEN 10 Notepad", "Untitled - Notepad", 4500, "0", 4901},
        {"WAITOPEN 10 Notepad", "Untitled - Notepad", 20000, "3", 10501},
        {"WAITOPEN 7 Notepad", "Untitled - Notepad", 7000, "3", 7001}, // the time-out is tested first
        {"WAITOPEN 10 Untitled - Notepad", "Untitled - Notepad", 2000, "0", 2101},
        {"WAITOPEN 0 Notepad", "Untitled - Notepad", 2000, "0", 2101},
        {"WAITOPEN -4 Notepad", "Untitled - Notepad", 2000, "0", 2101},
        {"WAITOPEN 65546 Notepad", "Untitled - Notepad", 20000, "3", 10501}, // low 16 bits: 10
        {"WAITOPEN 30", "Form 30", 2000, "0", 2101},                         // one word is the title
        {"WAITOPEN Notepad", "Untitled - Notepad", 0, "2", 0},               // already there: no wait
        {"WAITOPEN 5 Notepad", "untitled - notepad", 2000, "3", 5601},       // letter case counts
        {"WAITOPEN", "Untitled - Notepad", 2000, "2", 0},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        sim::openWindowAt(desktop, c.opensAtMs, c.caption);
        desktop.advanceTo(0); // a window due at 0 is open before the script starts
        ProgramRun run = runWithDesktop(desktop, {"TRACE", c.line, "REM %$ERRORLEVEL%"}, [](sim::SimProcess&) {});
        EXPECT_EQ(run.boxTexts().back(), std::string("REM ") + c.errorLevel) << c.line;
        EXPECT_EQ(run.process->boxes.back().atMs, c.endsAtMs) << c.line;
    }
}

TEST(WaitScenario, WaitCloseSeesAWindowGoOrTimesOut) {
    struct Case {
        const char* line;
        std::uint64_t closesAtMs;
        const char* errorLevel;
        std::uint64_t endsAtMs;
    } cases[] = {
        {"WAITCLOSE Notepad", 30000, "0", 30101},
        {"WAITCLOSE 5 Notepad", 30000, "3", 5601},
        {"WAITCLOSE 50 NOTEPAD", 30000, "2", 0}, // no such caption: letter case counts
        {"WAITCLOSE", 30000, "2", 0},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        sim::SimWindow w;
        w.caption = "Untitled - Notepad";
        desktop.addWindow(w);
        ProgramRun run = runWithDesktop(desktop, {"TRACE", c.line, "REM %$ERRORLEVEL%"}, [&](sim::SimProcess&) {
            sim::closeWindowAt(desktop, c.closesAtMs, "Untitled - Notepad");
        });
        EXPECT_EQ(run.boxTexts().back(), std::string("REM ") + c.errorLevel) << c.line;
        EXPECT_EQ(run.process->boxes.back().atMs, c.endsAtMs) << c.line;
    }
}

TEST(WaitScenario, ExactOffMakesWindowWaitsIgnoreLetterCase) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "EXACT OFF", "WAITOPEN NOTEPAD", "REM %$ERRORLEVEL%"},
                                    [&](sim::SimProcess&) { sim::openWindowAt(desktop, 1000, "Untitled - Notepad"); });
    EXPECT_EQ(run.boxTexts().back(), "REM 0");
}

TEST(WaitScenario, AWindowThatComesAndGoesBetweenTwoPassesIsNotNoticed) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "WAITOPEN 3 Flash", "REM %$ERRORLEVEL%"}, [&](sim::SimProcess&) {
        sim::openWindowAt(desktop, 1000, "Flash");
        sim::closeWindowAt(desktop, 1300, "Flash");
    });
    EXPECT_EQ(run.boxTexts().back(), "REM 3");
}

} // namespace
} // namespace zemok::test
