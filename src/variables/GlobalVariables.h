// Global variables ("$$NAME"), shared by every running copy of the program.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ShortString.h"

namespace zemok {

ShortString readGlobal(Interpreter& interpreter, std::string_view upperName);
void writeGlobal(Interpreter& interpreter, std::string_view upperName, std::string_view value);

} // namespace zemok
