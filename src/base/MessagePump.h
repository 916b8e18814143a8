// The message pump every wait runs (program, window and spool waits, the message dialog's
// time-out), and the wake-up timer that ends its WaitMessage.
#pragma once

#include "base/Interpreter.h"

namespace zemok {

// Dispatches every waiting message. A WM_QUIT ends the program at once with its wParam as exit
// code (closing is set first); the result is then false.
bool pumpMessages(Interpreter& interpreter);

void startWakeTimer(Interpreter& interpreter, unsigned milliseconds);
void killWakeTimer(Interpreter& interpreter);

} // namespace zemok
