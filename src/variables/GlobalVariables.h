// Global variables ("$$NAME"), shared by every running copy of the program: one text in one
// global atom, whose number WIN.INI records in [ZEMOK] "global.20".
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

namespace zemok {

// The value of the global `name` (any letter case), or the empty text.
ShortString readGlobal(Interpreter& interpreter, std::string_view name);
// Gives the global `name` the value `value`; the empty value deletes it. A change that would
// make the globals' text longer than 254 characters, or that the system refuses, changes nothing.
void writeGlobal(Interpreter& interpreter, std::string_view name, std::string_view value);

} // namespace zemok
