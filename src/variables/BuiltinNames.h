// The built-in names ($VER, $INSTANCE, $CD, $DATE, $TIME, $ERRORLEVEL, $DAY), answered before
// the variable store is consulted.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

#include <optional>

namespace zemok {

// The value of a built-in name (already upper case), or nothing when it is none.
std::optional<ShortString> builtinValue(Interpreter& interpreter, const ShortString& upperName);

} // namespace zemok
