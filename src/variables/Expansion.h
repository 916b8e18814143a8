// Expansion of %...% references in a script line, and evaluateName, the one place where a
// name becomes a value.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"
#include "variables/VariableName.h"

namespace zemok {

ShortString expandLine(Interpreter& interpreter, const ShortString& line);
// Expands `line` where it stands; a line without a reference is not copied at all.
void expandInPlace(Interpreter& interpreter, ShortString& line);
ShortString evaluateName(Interpreter& interpreter, std::string_view name);
// The same for a name already read.
ShortString evaluateName(Interpreter& interpreter, const VariableName& name);
ShortString environmentValue(Interpreter& interpreter, std::string_view name);

} // namespace zemok
