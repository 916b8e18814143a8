// The message pump of the program's waits, WaitMessage, the wake-up timer and the end of the
// program.
#pragma once

#include <optional>

namespace zemok {

class MessageLoop {
  public:
    virtual ~MessageLoop() = default;
    // Takes and dispatches every waiting message; a WM_QUIT is not dispatched: the result then
    // holds its wParam and the caller ends the program.
    virtual std::optional<int> pumpMessages() = 0;
    virtual void waitMessage() = 0;
    virtual unsigned setWakeTimer(unsigned milliseconds) = 0; // 0 when refused
    virtual void killTimer(unsigned id) = 0;
    virtual void exitProgram(int exitCode) = 0; // ends the program at once
};

} // namespace zemok
