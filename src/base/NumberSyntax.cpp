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
std::int64_t numberOrNone(const char* text, std::size_t size) {
    std::size_t i = 0;
    const std::size_t n = size;
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return noNumber;
    std::uint32_t magnitude = 0;
    if (text[i] == '$') {
        if (n - i - 1 == 0 || n - i - 1 > 8) return noNumber;
        for (++i; i < n; ++i) {
            int d = hexDigit(text[i]);
            if (d < 0) return noNumber;
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(d);
        }
    } else {
        std::uint64_t value = 0;
        for (; i < n; ++i) {
            unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (d > 9) return noNumber;
            value = value * 10 + d;
            if (value > 2147483647u) return noNumber;
        }
        magnitude = static_cast<std::uint32_t>(value);
    }
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::int16_t lowSixteenBits(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

// Digits are written two at a time from the end of a scratch buffer, and then moved to the
// front of `out`: a count INC stores is formatted on every pass of a loop.
std::size_t formatNumberInto(char* out, std::int64_t value) {
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
                                    "81828384858687888990919293949596979899";
    std::uint64_t magnitude = value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[numberTextRoom];
    std::size_t at = numberTextRoom;
    while (magnitude >= 100) {
        std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        digits[--at] = pairs[pair + 1];
        digits[--at] = pairs[pair];
    }
    if (magnitude >= 10) {
        std::size_t pair = static_cast<std::size_t>(magnitude) * 2;
        digits[--at] = pairs[pair + 1];
        digits[--at] = pairs[pair];
    } else {
        digits[--at] = static_cast<char>('0' + magnitude);
    }
    std::size_t n = 0;
    if (value < 0) out[n++] = '-';
    while (at < numberTextRoom)
        out[n++] = digits[at++];
    return n;
}

std::string formatNumber(std::int64_t value) {
    char text[numberTextRoom];
    return std::string(text, formatNumberInto(text, value));
}

} // namespace zemok
