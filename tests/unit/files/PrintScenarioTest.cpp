// PRINT in a whole script on the simulated desktop: the run goes on only once the job has left
// the queue, and the main window answers while the job is waiting.
#include "windows/WindowsScenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

void preparePrinter(sim::SimDesktop& desktop, std::uint64_t jobStaysMs) {
    desktop.spooler.installPrinter("Capture", "RAW,LPT1:");
    desktop.spooler.jobsStayMs = jobStaysMs;
    desktop.addFile("C:\\DATA\\JOB.PS", "%!PS-Adobe-3.0\n/Helvetica findfont 12 scalefont setfont\nshowpage\n");
}

TEST(PrintScenario, TheScriptGoesOnOnceTheJobHasLeftTheQueue) {
    sim::SimDesktop desktop;
    preparePrinter(desktop, 8000);
    ProgramRun run =
        runWithDesktop(desktop, {"TRACE", "PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS", "REM %$ERRORLEVEL%"},
                       [](sim::SimProcess&) {});
    std::uint64_t goesOnAtMs = tracedLine(run, "REM 0").atMs;
    EXPECT_GE(goesOnAtMs, 8000u);
    EXPECT_LT(goesOnAtMs, 8000u + 720u); // at the first wake-up after the job left
    ASSERT_EQ(desktop.spooler.jobs.size(), 1u);
    EXPECT_EQ(desktop.spooler.jobs[0].printer, "CAPTURE");
    EXPECT_EQ(desktop.profiles.readProfile("windows", "spooler", ""), "YES");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(PrintScenario, ClosingTheWindowDuringTheWaitIsAnsweredAtOnce) {
    sim::SimDesktop desktop;
    preparePrinter(desktop, 60000);
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS", "REM never"},
                                    [](sim::SimProcess& p) { p.systemCommandAt(3000, SC_CLOSE_COMMAND); });
    EXPECT_EQ(run.boxTexts(), (Lines{"PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS"}));
    EXPECT_LT(desktop.nowMs, 3800u); // the window's destruction posted the WM_QUIT that ended the wait
    EXPECT_TRUE(desktop.windows.empty());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(closesPostedToSelf(run), 0);
}

} // namespace
} // namespace zemok::test
