/*
 * Turns text into signed 32-bit numbers and numbers into text. parseNumber strips blanks and one
 * sign, then a leading "$" picks the hex reader over the decimal one; both refuse the whole text
 * at the first bad character. The sum is done in 64 bits and narrowed last.
 */
#include "base/NumberSyntax.h"

namespace zemok {

namespace {

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

std::optional<std::uint32_t> parseHex(std::string_view digits) {
    // Eight digits fill 32 bits exactly, so the length check alone prevents overflow. Leading
    // zeros count too: "$000000001" is refused.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char ch : digits) {
        int d = hexDigit(ch);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

std::optional<std::int64_t> parseDecimal(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
        // Checking after each digit keeps the 64-bit value from overflowing, however long the text
        // is. The limit is on the magnitude, before the sign is applied.
        if (value > 2147483647) return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> parseNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    // Only one sign is taken: "--5" leaves "-5", which parseDecimal refuses.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string_view body = text.substr(i);
    std::int64_t magnitude = 0;
    if (!body.empty() && body[0] == '$') {
        auto hex = parseHex(body.substr(1));
        if (!hex) return std::nullopt;
        magnitude = static_cast<std::int32_t>(*hex); // eight digits wrap into the sign
    } else {
        auto dec = parseDecimal(body);
        if (!dec) return std::nullopt;
        magnitude = *dec;
    }
    // Negating in 64 bits has no overflow: "-$80000000" becomes 2147483648 here, and its low 32
    // bits read back as -2147483648.
    std::uint32_t bits = static_cast<std::uint32_t>(negative ? -magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
}

std::int16_t lowSixteenBits(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

std::string formatNumber(std::int64_t value) { return std::to_string(value); }

} // namespace zemok
