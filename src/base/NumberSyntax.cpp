#include "base/NumberSyntax.h"

namespace zemok {

namespace {

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

} // namespace

// One pass over the digits, with no text taken apart: the loop's INC and IF read two numbers each.
// The bits are those of the magnitude negated as a 32-bit value, so eight hex digits wrap into
// the sign and "-$1" is -1.
std::optional<std::int32_t> parseNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return std::nullopt;
    std::uint32_t magnitude = 0;
    if (text[i] == '$') {
        if (n - i - 1 == 0 || n - i - 1 > 8) return std::nullopt;
        for (++i; i < n; ++i) {
            int d = hexDigit(text[i]);
            if (d < 0) return std::nullopt;
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(d);
        }
    } else {
        std::uint64_t value = 0;
        for (; i < n; ++i) {
            unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (d > 9) return std::nullopt;
            value = value * 10 + d;
            if (value > 2147483647u) return std::nullopt;
        }
        magnitude = static_cast<std::uint32_t>(value);
    }
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::int16_t lowSixteenBits(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

std::string formatNumber(std::int64_t value) { return std::to_string(value); }

} // namespace zemok
