// PRINT in a whole script on the simulated desktop: the run goes on only once the job has left
// the queue, and the main window answers while the job is waiting.
#include "base/RunEnd.h"
#include "platform/WinApiValues.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// Writes the script and a PostScript file, and installs a printer whose jobs stay `jobStaysMs`.
template <typename Prepare>
ProgramRun runPrinting(sim::SimDesktop& desktop, std::uint64_t jobStaysMs, const Lines& lines, Prepare prepare) {
    desktop.spooler.installPrinter("Capture", "RAW,LPT1:");
    desktop.spooler.jobsStayMs = jobStaysMs;
    desktop.addFile("C:\\DATA\\JOB.PS", "%!PS-Adobe-3.0\n/Helvetica findfont 12 scalefont setfont\nshowpage\n");
    desktop.addFile("C:\\S\\TEST.SCR", crlf(lines));
    return startProgram(desktop, "C:\\S\\TEST.SCR", prepare);
}

TEST(PrintScenario, TheScriptGoesOnOnceTheJobHasLeftTheQueue) {
    sim::SimDesktop desktop;
    ProgramRun run =
        runPrinting(desktop, 8000, {"TRACE", "PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS", "REM %$ERRORLEVEL%"},
                    [](sim::SimProcess&) {});
    ASSERT_EQ(run.boxTexts(), (Lines{"PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS", "REM 0"}));
    std::uint64_t goesOnAtMs = run.process->boxes.back().atMs;
    EXPECT_GE(goesOnAtMs, 8000u);
    EXPECT_LT(goesOnAtMs, 8000u + 720u); // at the first wake-up after the job left
    ASSERT_EQ(desktop.spooler.jobs.size(), 1u);
    EXPECT_EQ(desktop.spooler.jobs[0].printer, "CAPTURE");
    EXPECT_EQ(desktop.profiles.readProfile("windows", "spooler", ""), "YES");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(PrintScenario, ClosingTheWindowDuringTheWaitIsAnsweredAtOnce) {
    sim::SimDesktop desktop;
    ProgramRun run = runPrinting(desktop, 60000, {"TRACE", "PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS", "REM never"},
                                 [](sim::SimProcess& p) { p.systemCommandAt(3000, winapi::SC_CLOSE); });
    EXPECT_EQ(run.boxTexts(), (Lines{"PRINTER 1 capture", "PRINT C:\\DATA\\JOB.PS"}));
    EXPECT_LT(desktop.nowMs, 3800u); // the window's destruction posted the WM_QUIT that ended the wait
    EXPECT_TRUE(desktop.windows.empty());
    EXPECT_EQ(run.exitCode, exitcode::closed);
}

} // namespace
} // namespace zemok::test
