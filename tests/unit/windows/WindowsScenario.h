// Scripts of the programs-and-windows commands run on the simulated desktop, with what happens
// around them scheduled in virtual time. TRACE boxes carry the virtual time each line began.
#pragma once

#include "platform/WinApiValues.h"
#include "platform/sim/SimSchedule.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemok::test {

constexpr unsigned WM_CLOSE_MESSAGE = winapi::WM_CLOSE;
constexpr unsigned WM_QUIT_MESSAGE = winapi::WM_QUIT;
constexpr unsigned SC_CLOSE_COMMAND = winapi::SC_CLOSE;

// Runs `lines` as C:\S\TEST.SCR after `prepare` has scheduled what happens around it.
template <typename Prepare>
ProgramRun runWithDesktop(sim::SimDesktop& desktop, const std::vector<std::string>& lines, Prepare prepare) {
    desktop.addFile("C:\\S\\TEST.SCR", crlf(lines));
    return startProgram(desktop, "C:\\S\\TEST.SCR", prepare);
}

// The traced box whose text is `text`; fails the test when there is none.
inline const sim::RecordedBox& tracedLine(const ProgramRun& run, const std::string& text) {
    for (const auto& box : run.process->boxes)
        if (box.text == text) return box;
    ADD_FAILURE() << "no line traced as \"" << text << '"';
    static const sim::RecordedBox none{};
    return none;
}

inline int closesPostedToSelf(const ProgramRun& run) {
    int n = 0;
    for (const auto& m : run.process->posted)
        if (m.message == WM_CLOSE_MESSAGE && m.window == run.process->mainWindow) ++n;
    return n;
}

} // namespace zemok::test
