// setVariable: the one way every part of the interpreter gives a name a value. It routes INI
// references and "$$" globals to their own writers and keeps everything else in the store.
#pragma once

#include "base/Interpreter.h"
#include "variables/VariableName.h"

#include <string_view>

namespace zemok {

void setVariable(Interpreter& interpreter, std::string_view name, std::string_view value);
// The same for a name already read.
void setVariable(Interpreter& interpreter, const VariableName& name, std::string_view value);

} // namespace zemok
