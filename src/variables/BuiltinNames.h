// The built-in names ($VER, $INSTANCE, $CD, $DATE, $TIME, $ERRORLEVEL, $DAY), answered before
// the variable store is consulted.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

#include <optional>
#include <string_view>

namespace zemok {

// The names, in the order builtinValue answers them. A name is looked up as in a word table
// ("|$VER|$INSTANCE|...|"): "$VER|$INSTANCE" is the entry its first part names, "$VER".
inline constexpr std::string_view builtinNames[] = {"$VER",  "$INSTANCE",   "$CD", "$DATE",
                                                    "$TIME", "$ERRORLEVEL", "$DAY"};

// The value of a built-in name (already upper case), or nothing when it is none.
std::optional<ShortString> builtinValue(Interpreter& interpreter, const ShortString& upperName);

} // namespace zemok
