// A script that never waits still looks at its messages between lines, 50 ms apart: the icon's
// Close and a WM_QUIT (another copy's QUIT) end it. Every look at the clock costs the busy
// simulated program a millisecond.
#include "base/RunEnd.h"
#include "engine/QueueWatch.h"
#include "platform/WinApiValues.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

int closesPostedToSelf(const ProgramRun& run) {
    int n = 0;
    for (const auto& m : run.process->posted)
        if (m.message == winapi::WM_CLOSE && m.window == run.process->mainWindow) ++n;
    return n;
}

TEST(BusyScriptScenario, ABusyLoopEndsWhenItsIconIsClosedOrAQuitArrives) {
    struct Case {
        const char* what;
        const char* switches;
        bool close; // else a WM_QUIT with exit code 7
        int exitCode;
    } cases[] = {
        {"Close, streaming", "", true, exitcode::closed},
        {"Close, memory", "/M", true, exitcode::closed},
        {"WM_QUIT, streaming", "", false, 7},
        {"WM_QUIT, memory", "/M", false, 7},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\BUSY.SCR", crlf({":A", "GOTO A"}));
        std::string commandLine = std::string(c.switches) + (*c.switches ? " " : "") + "C:\\S\\BUSY.SCR";
        ProgramRun run = startProgram(desktop, commandLine, [&](sim::SimProcess& p) {
            p.busyMsPerTickRead = 1;
            if (c.close)
                p.systemCommandAt(3000, winapi::SC_CLOSE);
            else
                p.quitAt(3000, 7);
        });
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_LE(desktop.nowMs, 3000u + queueLookEveryMs + 5) << c.what;
        EXPECT_EQ(closesPostedToSelf(run), 0) << c.what; // the run left the close to the user's
        EXPECT_TRUE(run.process->boxes.empty()) << c.what;
    }
}

TEST(BusyScriptScenario, ABusyScriptPassesOverItsQueueTwentyTimesASecondAtMost) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\COUNT.SCR", crlf({"SET $I=0", ":A", "INC $I", "IF %$I%==>2000 EXIT", "GOTO A"}));
    ProgramRun run = startProgram(desktop, "/M C:\\S\\COUNT.SCR", [](sim::SimProcess& p) { p.busyMsPerTickRead = 1; });
    EXPECT_EQ(run.exitCode, 0);
    double seconds = static_cast<double>(desktop.nowMs) / 1000;
    EXPECT_GT(seconds, 9.0); // about 10,000 lines, a millisecond each
    EXPECT_LE(run.process->queuePasses, static_cast<std::uint64_t>(20 * seconds) + 2);
    EXPECT_GE(run.process->queuePasses, static_cast<std::uint64_t>(15 * seconds));
}

} // namespace
} // namespace zemok::test
