// One simulated running copy of the program on a SimDesktop. Each platform service is an object
// of its own (the file system, windows, message loop, dialogs, programs ...) over the copy's
// shared state (SimProcessState) and its desktop; together they make the Platform a test hands
// to the interpreter, and the state is what a user would have seen.
#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimDosFiles.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimIcons.h"
#include "platform/sim/SimKeyboard.h"
#include "platform/sim/SimLogFiles.h"
#include "platform/sim/SimMessages.h"
#include "platform/sim/SimNetworkService.h"
#include "platform/sim/SimPrinting.h"
#include "platform/sim/SimProcessState.h"
#include "platform/sim/SimProgramsService.h"
#include "platform/sim/SimSystem.h"
#include "platform/sim/SimWindows.h"

namespace zemok::sim {

class SimProcess : public SimProcessState {
  public:
    explicit SimProcess(SimDesktop& desktop);
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    Platform& platform() { return platform_; }
    // The clock of platform(), for a wrapper that reads it on every line.
    SimClock& clock() { return clock_; }
    SimDesktop& desktop() { return desktop_; }

    // A message posted to the program's own queue, as a user or another program would.
    void postToQueue(PostedMessage message) { queue.push_back(message); }
    // Runs the program's message loop after set-up, until its window is destroyed.
    void runMessageLoop();

    // What a user or another program does at a virtual time (see SimActions.cpp).
    void dropFileAt(std::uint64_t atMs, const std::string& file); // ignored unless drops are accepted
    void quitAt(std::uint64_t atMs, int exitCode);                // a WM_QUIT reaches the queue
    void systemCommandAt(std::uint64_t atMs, unsigned command);   // a system-menu entry is chosen
    // The user at the open dialog: a key pressed (to the control with the focus), characters
    // typed, a control clicked, and the entry of a combo box that begins with `entryStart`
    // picked from its list. Nothing happens when no dialog is open.
    void keyAt(std::uint64_t atMs, unsigned virtualKey);
    void typeAt(std::uint64_t atMs, const std::string& text);
    void clickAt(std::uint64_t atMs, int controlId);
    void pickAt(std::uint64_t atMs, int controlId, const std::string& entryStart);

  private:
    PlatformParts parts();

    SimDesktop& desktop_;
    SimClock clock_;
    Profiles& profiles_;
    Atoms& atoms_;
    SimFiles files_;
    SimEnvironment environment_;
    SimWindows windows_;
    SimMessageLoop messages_;
    SimDialogs dialogs_;
    SimDesktopWindows desktopWindows_;
    SimProgramsService programs_;
    SimIcons icons_;
    SimDosFiles dos_;
    SimExpandingCopy copier_;
    SimNetworkService network_;
    SimSpoolerService spooler_;
    SimSound sound_;
    SimKeyboard keyboard_;
    SimLogFiles logs_;
    Platform platform_;
};

} // namespace zemok::sim
