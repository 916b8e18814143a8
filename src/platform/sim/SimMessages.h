// A simulated program's message loop (SimMessageLoop.cpp), and its message boxes and modal
// dialogs (SimDialogRun.cpp). The two call each other: the loop hands a dialog's messages to
// the dialogs, and a dialog's modal loop pumps the program's queue.
#pragma once

#include "platform/Dialogs.h"
#include "platform/MessageLoop.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcessState.h"

namespace zemok::sim {

class SimDialogs;

class SimMessageLoop : public MessageLoop {
  public:
    SimMessageLoop(SimDesktop& desktop, SimProcessState& state, SimDialogs& dialogs)
        : desktop_(desktop), state_(state), dialogs_(dialogs) {}
    std::optional<int> pumpMessages() override;
    void waitMessage() override;
    unsigned setWakeTimer(unsigned milliseconds) override;
    void killTimer(unsigned id) override;
    void exitProgram(int exitCode) override;
    bool canWake() const; // a message, a timer or a scheduled action can still come
    // Dispatches what is in the queue now, as a modal box's own loop does while it is open; a
    // WM_QUIT stays in the queue for the loop that runs after the box.
    void dispatchQueued();

  private:
    void dispatch(const PostedMessage& message);

    SimDesktop& desktop_;
    SimProcessState& state_;
    SimDialogs& dialogs_;
    int stalls_ = 0;
    std::uint64_t spinningPasses_ = 0; // passes in a row at one virtual time
    std::uint64_t lastPassMs_ = UINT64_MAX;
};

class SimDialogs : public Dialogs {
  public:
    SimDialogs(SimDesktop& desktop, SimProcessState& state, SimMessageLoop& loop)
        : desktop_(desktop), state_(state), loop_(loop) {}
    int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) override;
    int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) override;
    // A message to a dialog or one of its controls, taken from the program's queue.
    void dispatchToDialog(const PostedMessage& message);
    // Notes which controls an open dialog shows as it first appears.
    void noteDialogShown(WindowHandle window);

  private:
    void runDialogLoop(OpenDialog& open);
    void pressScriptedButtons(OpenDialog& open);
    void dispatchToControl(OpenDialog& open, int id, const PostedMessage& message);
    void controlDefault(OpenDialog& open, int id, const PostedMessage& message);
    void dialogCommand(OpenDialog& open, int id, unsigned notification);

    SimDesktop& desktop_;
    SimProcessState& state_;
    SimMessageLoop& loop_;
};

} // namespace zemok::sim
