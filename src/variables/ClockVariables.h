// "$TIME" and "$DATE" as names that are set: their text sets the system clock, and nothing is
// stored. A text in any other form than "h:m:s" or "month/day/year" changes nothing.
#pragma once

#include "base/Interpreter.h"

#include <cstdint>
#include <string_view>

namespace zemok {

// Takes one number from the front of `rest`: the text before the first `separator` (which is
// removed with it), or with no separator ('\0') the whole rest. An empty field, a missing
// separator or a text that is not a number gives 0 and sets `failed`.
std::int32_t takeDateTimeField(std::string_view& rest, char separator, bool& failed);

// Each returns false when the text is malformed or the system refused the value; the caller
// reports nothing either way.
bool setClockTime(Platform& platform, std::string_view text);
bool setClockDate(Platform& platform, std::string_view text);

} // namespace zemok
