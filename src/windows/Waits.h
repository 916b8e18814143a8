// The wait loops behind WAIT n, WAIT DROP, WAITOPEN and WAITCLOSE (and the message dialog's
// time-out). Each sleeps in WaitMessage, woken by its own timer or any message, pumps the queue
// and tests its end; a WM_QUIT taken by the pump ends the program at once.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

#include <cstdint>

namespace zemok {

// How often WAIT n wakes when nothing else happens, in seconds; 0: no timer (n of 1 or less).
unsigned wakeUpPeriodSeconds(std::int32_t seconds);

// Returns when more than `seconds` have passed (never for 0 or less) or waitAborted was set;
// waitAborted is set when it returns. It sleeps throughout: woken by its timer at the wake-up
// period, then for what remains, it ends within a tick or two after its time.
void waitSeconds(Interpreter& interpreter, std::int32_t seconds);

// Returns once a file has been dropped on the main window.
void waitForDrop(Interpreter& interpreter);

enum class WindowWaitMode { open, close };

// Returns when a window whose caption contains `title` exists (open) or no longer exists
// (close), or with errorLevel 3 when the time-out (seconds above 0) passed first.
void waitForWindow(Interpreter& interpreter, const ShortString& title, std::int32_t seconds, WindowWaitMode mode);

} // namespace zemok
