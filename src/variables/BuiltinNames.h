// The built-in names ($VER, $INSTANCE, $CD, $DATE, $TIME, $ERRORLEVEL, $DAY), answered before
// the variable store is consulted.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"
#include "base/WordTable.h"

#include <iterator>
#include <optional>
#include <string_view>

namespace zemok {

// The names, in the order builtinValue answers them. A name is looked up as in a word table
// ("|$VER|$INSTANCE|...|"): "$VER|$INSTANCE" is the entry its first part names, "$VER".
inline constexpr std::string_view builtinNames[] = {"$VER",  "$INSTANCE",   "$CD", "$DATE",
                                                    "$TIME", "$ERRORLEVEL", "$DAY"};

inline constexpr WordIndex<std::size(builtinNames)> builtinIndex{builtinNames};

// The entry of builtinNames a name (already upper case) is, or none. As in a word table, the
// first part selects: "$VER|$INSTANCE" is "$VER". Every name a line reads is looked up here
// first, and nearly all are none: the lookup is inline, so a name that is none costs no call.
inline std::optional<std::size_t> builtinEntry(std::string_view upperName) { return builtinIndex.find(upperName); }
// The value of entry `entry` of builtinNames.
ShortString builtinEntryValue(Interpreter& interpreter, std::size_t entry);

// The value of a built-in name (already upper case), or nothing when it is none.
inline std::optional<ShortString> builtinValue(Interpreter& interpreter, std::string_view upperName) {
    std::optional<std::size_t> entry = builtinEntry(upperName);
    if (!entry) return std::nullopt;
    return builtinEntryValue(interpreter, *entry);
}

} // namespace zemok
