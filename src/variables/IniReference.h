// INI references ("file|section|key") read and written in INI files.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ShortString.h"

namespace zemok {

// A name is an INI reference when it holds a "|" and the text after the first "|" holds another.
bool isIniReference(std::string_view name);

ShortString readIniReference(Interpreter& interpreter, std::string_view upperName);
void writeIniReference(Interpreter& interpreter, std::string_view name, std::string_view value);

} // namespace zemok
