// setVariable: the one way every part of the interpreter gives a name a value. It routes INI
// references and "$$" globals to their own writers and keeps everything else in the store.
#pragma once

#include "engine/Interpreter.h"

#include <string_view>

namespace zemok {

constexpr unsigned IDM_HELP = 135;
constexpr unsigned IDM_ABOUT = 137;

void setVariable(Interpreter& interpreter, std::string_view name, std::string_view value);

} // namespace zemok
