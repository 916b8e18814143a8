// The one number syntax of scripts, variables and settings, and the one number format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemok {

// Leading blanks (32 only), an optional sign, then decimal digits or "$" and up to 8 hex digits;
// nothing may follow. A signed 32-bit value; "$FFFFFFFF" is -1.
std::optional<std::int32_t> parseNumber(std::string_view text);

// The low 16 bits of `value` as a signed 16-bit number: the width of the counters and
// coordinates scripts compute with (65541 is 5, 65535 is -1).
std::int16_t lowSixteenBits(std::int32_t value);

// Plain decimal, "-" for negatives, no leading zeros or blanks.
std::string formatNumber(std::int64_t value);

} // namespace zemok
