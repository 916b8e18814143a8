// How the program ends: the exit code it gives the system when its icon is closed.
#pragma once

#include "base/Interpreter.h"

namespace zemok {

// A close (the icon's Close, a WM_CLOSE from another program) ends the program with the code
// of the run's end: the end decided first stays, so a close after the script's end keeps that
// end's code, and a close while the script runs gives the code of a run closed before its end.
int exitCodeOfClose(const Interpreter& interpreter);

} // namespace zemok
