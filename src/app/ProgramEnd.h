// How the program ends: the exit code it gives the system when its icon is closed.
#pragma once

#include "base/InterpreterState.h"

namespace zemok {

// A close (the icon's Close, a WM_CLOSE from another program) ends the program with code 0.
int exitCodeOfClose(const InterpreterState& state);

} // namespace zemok
