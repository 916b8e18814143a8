// A script line as a log or transcript may show it: the password of a NETADD and every
// occurrence of the value of $PASSWORD (the variable a MESSAGE question hides as it is typed)
// are written as "***".
#pragma once

#include "base/Interpreter.h"
#include "base/ParsedLine.h"

#include <string>

namespace zemok {

constexpr const char* maskedSecret = "***";

std::string loggedLine(Interpreter& interpreter, const ParsedLine& line);
// `text` with every occurrence of the value of $PASSWORD masked.
std::string withoutPassword(Interpreter& interpreter, const std::string& text);

} // namespace zemok
