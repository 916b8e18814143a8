// The one number syntax of scripts, variables and settings, and the one number format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemok {

// The value parseNumber reads from `text`, or noNumber when the text is none. The run loop's INC
// and IF read two numbers each: a plain 64-bit result stays in a register, where an optional
// that comes back from a call may be taken apart through memory.
// The text is handed on as a pointer and a length, which the Windows calling convention passes
// in registers (a string_view it passes through memory).
constexpr std::int64_t noNumber = INT64_MIN;
std::int64_t numberOrNone(const char* text, std::size_t size);
inline std::int64_t numberOrNone(std::string_view text) { return numberOrNone(text.data(), text.size()); }

// Leading blanks (32 only), an optional sign, then decimal digits or "$" and up to 8 hex digits;
// nothing may follow. A signed 32-bit value; "$FFFFFFFF" is -1.
inline std::optional<std::int32_t> parseNumber(std::string_view text) {
    std::int64_t value = numberOrNone(text);
    if (value == noNumber) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The low 16 bits of `value` as a signed 16-bit number: the width of the counters and
// coordinates scripts compute with (65541 is 5, 65535 is -1).
std::int16_t lowSixteenBits(std::int32_t value);

// Plain decimal, "-" for negatives, no leading zeros or blanks.
std::string formatNumber(std::int64_t value);
// The same text written into `out`, which has room for the longest (numberTextRoom bytes); the
// length written. INC formats every count it stores, with nothing to allocate.
constexpr std::size_t numberTextRoom = 20;
std::size_t formatNumberInto(char* out, std::int64_t value);

} // namespace zemok
