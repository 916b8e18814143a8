// placeDialog: the program's own dialogs open where SHOW placed the program's window, or
// centred on the screen, and always topmost.
#pragma once

#include "base/Interpreter.h"

namespace zemok {

void placeDialog(Interpreter& interpreter, WindowHandle dialog);

} // namespace zemok
