// Runs a whole program start on the simulated desktop: the main window is constructed from a
// command line, set up (which runs the script) and its message loop runs until the end.
#pragma once

#include "app/MainWindow.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace zemok::test {

// Joins lines with CR LF after each, as a script file on disk has them.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

struct ProgramRun {
    std::unique_ptr<sim::SimProcess> process;
    std::unique_ptr<MainWindow> window;
    int exitCode = -1;

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : process->boxes)
            texts.push_back(box.text);
        return texts;
    }
};

// Starts the program; `prepare` may touch the process (scripted answers) before set-up.
template <typename Prepare>
ProgramRun startProgram(sim::SimDesktop& desktop, const std::string& commandLine, Prepare prepare) {
    ProgramRun run;
    run.process = std::make_unique<sim::SimProcess>(desktop);
    prepare(*run.process);
    run.window = std::make_unique<MainWindow>(run.process->platform(), commandLine);
    run.window->createAndSetUp();
    run.process->runMessageLoop();
    run.exitCode = run.process->exitCode.value_or(-1);
    return run;
}

inline ProgramRun startProgram(sim::SimDesktop& desktop, const std::string& commandLine) {
    return startProgram(desktop, commandLine, [](sim::SimProcess&) {});
}

// Writes `lines` as C:\S\TEST.SCR and runs it with the given switches before the name.
inline ProgramRun runScript(sim::SimDesktop& desktop, const std::vector<std::string>& lines,
                            const std::string& switches = "", const std::string& parameters = "") {
    desktop.addFile("C:\\S\\TEST.SCR", crlf(lines));
    std::string commandLine = switches + (switches.empty() ? "" : " ") + "C:\\S\\TEST.SCR";
    if (!parameters.empty()) commandLine += " " + parameters;
    return startProgram(desktop, commandLine);
}

} // namespace zemok::test
