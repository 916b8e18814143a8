// The program's message boxes (the error boxes, TRACE's box, "File too long - truncated"): all of
// them go through here, so that an unattended run (/Q) shows none and waits for nobody.
#pragma once

#include "base/Interpreter.h"

#include <string>

namespace zemok {

// Shows the box and waits for it to be closed; returns the button pressed. Unattended, the box is
// not shown: it is written to the log with its answer and the result is at once its OK.
int showMessageBox(Interpreter& interpreter, WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned style);

// Tells the log of a box that an unattended run took without showing it.
void logTakenBox(Interpreter& interpreter, std::string_view caption, std::string_view text, std::string_view answer);

} // namespace zemok
