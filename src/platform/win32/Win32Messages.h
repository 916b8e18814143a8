// Win32 backend: the message pump, WaitMessage and the wake-up timer, and message boxes and
// modal dialogs from the program's dialog resources.
#pragma once

#include "platform/Dialogs.h"
#include "platform/MessageLoop.h"

#include <windows.h>

namespace zemok::win32 {

class Win32Messages : public MessageLoop {
  public:
    std::optional<int> pumpMessages() override;
    void waitMessage() override;
    unsigned setWakeTimer(unsigned milliseconds) override;
    void killTimer(unsigned id) override;
    void exitProgram(int exitCode) override;
};

class Win32Dialogs : public Dialogs {
  public:
    explicit Win32Dialogs(HINSTANCE instance) : instance_(instance) {}
    int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) override;
    int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) override;

  private:
    HINSTANCE instance_;
};

} // namespace zemok::win32
