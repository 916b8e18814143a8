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
    } else if (n - i <= 9) { // nine digits or fewer are never too many
        for (; i < n; ++i) {
            unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (d > 9) return noNumber;
            magnitude = magnitude * 10 + d;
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

namespace {

constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
                              "81828384858687888990919293949596979899";

std::size_t digitCount(std::uint64_t magnitude) {
    std::size_t count = 1;
    for (std::uint64_t limit = 10; magnitude >= limit && count < 19; limit *= 10)
        ++count;
    return count + (count == 19 && magnitude >= 10000000000000000000u);
}

// The digits of `magnitude` written two at a time from the end of out[0, count); a value that
// fits in 32 bits (every count INC stores) in 32-bit steps, which divide faster.
template <class Unsigned> void writeDigits(char* out, std::size_t count, Unsigned magnitude) {
    std::size_t at = count;
    while (magnitude >= 100) {
        std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        out[--at] = digitPairs[pair + 1];
        out[--at] = digitPairs[pair];
    }
    if (magnitude >= 10) {
        std::size_t pair = static_cast<std::size_t>(magnitude) * 2;
        out[--at] = digitPairs[pair + 1];
        out[--at] = digitPairs[pair];
    } else {
        out[--at] = static_cast<char>('0' + magnitude);
    }
}

} // namespace

std::size_t formatNumberInto(char* out, std::int64_t value) {
    std::uint64_t magnitude = value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::size_t sign = value < 0 ? 1 : 0;
    if (sign) out[0] = '-';
    std::size_t count = digitCount(magnitude);
    if (magnitude <= UINT32_MAX)
        writeDigits(out + sign, count, static_cast<std::uint32_t>(magnitude));
    else
        writeDigits(out + sign, count, magnitude);
    return sign + count;
}

std::string formatNumber(std::int64_t value) {
    char text[numberTextRoom];
    return std::string(text, formatNumberInto(text, value));
}

} // namespace zemok
