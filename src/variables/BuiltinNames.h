// The built-in names ($VER, $INSTANCE, $CD, $DATE, $TIME, $ERRORLEVEL, $DAY), answered before
// the variable store is consulted.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

#include <optional>
#include <string_view>

namespace zemok {

// The names, each between "|"; a name is found as "|NAME|" in it, and the entry the match begins
// in is the name.
inline constexpr std::string_view builtinNameList = "|$VER|$INSTANCE|$CD|$DATE|$TIME|$ERRORLEVEL|$DAY|";

// The value of a built-in name (already upper case), or nothing when it is none.
std::optional<ShortString> builtinValue(Interpreter& interpreter, const ShortString& upperName);

} // namespace zemok
