// zemok.exe /R over the simulated desktop: a run is recorded while it runs on its platform, and
// the dry run of the recorded scenario runs the same lines with the same error levels, ends the
// same way and meets its expectations; no file the recording wrote holds the run's secrets.
#include "app/MainWindow.h"
#include "dry/DryRun.h"
#include "dry/Expectations.h"
#include "dry/ScenarioReader.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"
#include "platform/sim/SimSchedule.h"
#include "record/RecordingPlatform.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zemok::dry {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char* const secret = "pw9secret";

// The lines that ran, "N: LINE => E", from a trace log or a transcript.
Lines ranLines(const Lines& lines) {
    Lines ran;
    for (const std::string& line : lines) {
        std::size_t at = line.find("] ");
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at + 2);
        if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9' && rest.find(": ") != std::string::npos)
            ran.push_back(rest);
    }
    return ran;
}

std::string readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RecordedRun {
    fs::path folder = fs::temp_directory_path() / ("zemok-record-" + std::to_string(::getpid()));
    fs::path scenario = folder / "run.scenario";
    sim::SimDesktop desktop;
    int exitCode = -1;
    Lines traceLog;

    RecordedRun() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~RecordedRun() { fs::remove_all(folder); }

    // Runs the script as zemok.exe /L C:\RUN.LOG /R FILE would, on the recording platform.
    void run(const std::string& parameters, const std::function<void(sim::SimProcess&)>& user) {
        std::string commandLine = "/L C:\\RUN.LOG /R " + scenario.string() + " C:\\S\\TEST.SCR " + parameters;
        sim::SimProcess process(desktop);
        user(process);
        record::RecordingPlatform recording(process.platform(), scenario.string(), commandLine);
        MainWindow window(recording.platform(), commandLine);
        window.interpreter().lineObservers.push_back(&recording);
        window.createAndSetUp();
        process.runMessageLoop();
        exitCode = process.exitCode.value_or(-1);
        recording.finish(exitCode);
        traceLog = textLines(desktop.file("C:\\RUN.LOG")->data);
    }
};

const Lines script = {
    "IF EXIST C:\\DATA\\IN.TXT SET $IN=found",
    "SET $MODE=%APP|Main|Mode%",
    "SET $$DONE=%$$BEFORE%-%$MODE%",
    "MESSAGE Secret",
    "Word?",
    ".ASK $PASSWORD",
    "NETADD F: \\\\SRV\\DATA %$PASSWORD%",
    "MESSAGE Pick",
    "Yes or no?",
    ".CHOICE Y,N",
    "WAITOPEN 20 Late Window",
    "RUN VIEWER.EXE",
    "WAITCLOSE 20 Late Window",
    "COPY C:\\DATA\\IN.TXT C:\\DATA\\OUT.TXT",
    "SET APP|Main|Last=%$MODE% %1",
    "IF ERRORLEVEL 1 EXIT 5",
    "EXIT 7",
};

void setTheStage(sim::SimDesktop& desktop) {
    desktop.addFile("C:\\DATA\\IN.TXT", std::string("hello ") + secret + "\r\n");
    desktop.addFile("C:\\WINDOWS\\APP.INI", "[Main]\r\nMode=fast\r\n");
    desktop.network.shares["\\\\SRV\\DATA"] = secret;
    sim::SimProgram viewer;
    viewer.runsForMs = 2000;
    desktop.programs.add("VIEWER.EXE", viewer);
    // The late window changes its caption as Notepad does when it closes its file: to the run's
    // lookups, one window went and another came.
    desktop.schedule(3000, [&desktop] {
        sim::SimWindow late;
        late.className = "LateClass";
        late.caption = "Late Window";
        late.visible = true;
        WindowHandle window = desktop.addWindow(late);
        desktop.schedule(6000, [&desktop, window] { desktop.window(window)->caption = "Done Window"; });
    });
    test::startProgram(desktop, "/C SET $$BEFORE=old");
}

TEST(RecordingReplay, theReplayRunsTheRecordedLinesAndKeepsTheSecretsOut) {
    RecordedRun recorded;
    setTheStage(recorded.desktop);
    recorded.desktop.addFile("C:\\S\\TEST.SCR", test::crlf(script));
    std::uint64_t now = recorded.desktop.nowMs;
    recorded.run(secret, [now](sim::SimProcess& process) {
        process.typeAt(now + 500, secret); // the question, answered after a while
        process.keyAt(now + 600, winapi::VK_RETURN);
        process.keyAt(now + 1500, 'N'); // the choice: N, error level 2
    });
    ASSERT_EQ(recorded.exitCode, 7) << test::crlf(recorded.traceLog);
    Lines real = ranLines(recorded.traceLog);
    ASSERT_EQ(real.size(), 14u) << test::crlf(recorded.traceLog);
    EXPECT_EQ(real[4], "4: MESSAGE Secret => 0");
    EXPECT_EQ(real[6], "8: MESSAGE Pick => 2");
    EXPECT_EQ(real[7], "11: WAITOPEN 20 Late Window => 0");
    EXPECT_EQ(real[9], "13: WAITCLOSE 20 Late Window => 0");

    // No file the recording wrote holds the secret, in any form the run met it.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(recorded.folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(readHostFile(entry.path()).find(secret), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 4) << "the scenario, the expectations, the script and C:\\DATA\\IN.TXT";
    std::string scenarioText = readHostFile(recorded.scenario);
    EXPECT_NE(scenarioText.find("type = ***"), std::string::npos) << scenarioText;
    EXPECT_NE(scenarioText.find("[window Late Window]"), std::string::npos) << scenarioText;
    EXPECT_NE(scenarioText.find("[window Done Window]"), std::string::npos) << scenarioText;

    // The replay: the same lines, error levels and end, and the recorded effects.
    Scenario scenario = readScenarioFile(recorded.scenario.string());
    DryRun replay(scenario);
    const RunSettings& run = scenario.run;
    DryRunOutcome outcome = replay.run(run.switches + " " + run.script + " " + run.parameters);
    EXPECT_EQ(ranLines(replay.transcript().lines()), real) << scenarioText;
    EXPECT_EQ(outcome.exitCode, recorded.exitCode);
    Expectations expected = readExpectations((recorded.folder / "run.expect").string(), scenario.drives);
    EXPECT_EQ(checkExpectations(expected, replay, outcome), Lines{}) << readHostFile(recorded.folder / "run.expect");
    EXPECT_NE(readHostFile(recorded.folder / "run.expect").find("global $$DONE = OLD-fast"), std::string::npos);
}

// The replay answers each box at once, so the time the user took over one is left out of the
// recording's clock: a window that went while the user thought goes as early in the replay. A
// window the run closed itself goes when the replay closes it, as long after as it took.
TEST(RecordingReplay, theUsersTimeOverABoxAndAWindowTheRunClosedKeepTheReplayInStep) {
    RecordedRun recorded;
    sim::SimDesktop& desktop = recorded.desktop;
    for (const char* caption : {"Splash", "Report"}) {
        sim::SimWindow window;
        window.caption = caption;
        window.visible = true;
        if (window.caption == "Report") window.closeTakesMs = 300;
        desktop.addWindow(window);
    }
    sim::closeWindowAt(desktop, 2500, "Splash");
    desktop.addFile("C:\\S\\TEST.SCR", test::crlf({
                                           "IF WINDOW Splash REM seen",
                                           "MESSAGE Go on",
                                           "Ready?",
                                           ".CHOICE Y,N",
                                           "WAIT 1",
                                           "IF WINDOW Splash EXIT 9",
                                           "CLOSE Report",
                                           "WAITCLOSE 5 Report",
                                       }));
    std::uint64_t now = desktop.nowMs;
    recorded.run("", [now](sim::SimProcess& process) { process.keyAt(now + 2000, 'Y'); });
    Lines real = ranLines(recorded.traceLog);
    ASSERT_EQ(real.size(), 7u) << test::crlf(recorded.traceLog);
    EXPECT_EQ(real[1], "1: REM seen => 0");
    EXPECT_EQ(real[4], "6: IF WINDOW Splash EXIT 9 => 1") << "the splash went while the user thought";
    EXPECT_EQ(real[6], "8: WAITCLOSE 5 Report => 0");
    std::string scenarioText = readHostFile(recorded.scenario);
    EXPECT_NE(scenarioText.find("close takes = 7"), std::string::npos) << scenarioText;

    Scenario scenario = readScenarioFile(recorded.scenario.string());
    DryRun replay(scenario);
    DryRunOutcome outcome = replay.run(scenario.run.script);
    EXPECT_EQ(ranLines(replay.transcript().lines()), real) << scenarioText;
    EXPECT_EQ(outcome.exitCode, recorded.exitCode);
}

// CD keeps the directory as it was written, and $CD shows it so: a script that compares it
// takes the same way in the replay as in the recorded run.
TEST(RecordingReplay, aDirectoryEnteredWithCdShowsInTheReplayAsItWasWritten) {
    RecordedRun recorded;
    for (const char* directory : {"C:\\DATA", "C:\\DATA\\SUB"})
        recorded.desktop.addDirectory(directory);
    recorded.desktop.addFile("C:\\S\\TEST.SCR", test::crlf({
                                                    "CD C:\\Data",
                                                    "CD sub",
                                                    "IF %$CD%==C:\\Data\\sub GOTO kept",
                                                    "EXIT 4",
                                                    ":kept",
                                                    "CD ..",
                                                    "IF %$CD%==C:\\Data EXIT 3",
                                                    "EXIT 5",
                                                }));
    recorded.run("", [](sim::SimProcess&) {});
    EXPECT_EQ(recorded.exitCode, 3) << test::crlf(recorded.traceLog);
    Lines real = ranLines(recorded.traceLog);
    ASSERT_EQ(real.size(), 7u) << test::crlf(recorded.traceLog);
    EXPECT_EQ(real[2], "3: IF C:\\Data\\sub==C:\\Data\\sub GOTO kept => 0");

    Scenario scenario = readScenarioFile(recorded.scenario.string());
    DryRun replay(scenario);
    DryRunOutcome outcome = replay.run(scenario.run.script);
    EXPECT_EQ(ranLines(replay.transcript().lines()), real) << readHostFile(recorded.scenario);
    EXPECT_EQ(outcome.exitCode, recorded.exitCode);
}

} // namespace
} // namespace zemok::dry
