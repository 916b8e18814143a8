#include "base/TextOps.h"

#include <cstdint>
#include <cstring>

namespace zemok {

namespace {

// Eight bytes at once: a byte below 128 whose low seven bits lie in a-z loses bit 5, every other
// byte (accented letters, bytes above 127) is left as it is, as upperChar does one at a time.
std::uint64_t upperWord(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u, highBits = 0x8080808080808080u;
    std::uint64_t low = word & ~highBits;
    std::uint64_t fromA = low + (0x80 - 'a') * ones; // high bit: at least 'a'
    std::uint64_t pastZ = low + (0x7F - 'z') * ones; // high bit: past 'z'
    std::uint64_t lower = fromA & ~pastZ & ~word & highBits;
    return word ^ (lower >> 2);
}

} // namespace

// A line's argument is upper-cased whole each time the line is parsed: a word at a time, the
// last word ending at the text's end (it may cover bytes already done, which come out the same).
void assignUpperCase(ShortString& target, const char* in, std::size_t size) {
    std::size_t n = size < ShortString::maxLength ? size : ShortString::maxLength;
    char* out = target.data();
    if (n >= 8) {
        std::uint64_t word;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&word, in + i, 8);
            word = upperWord(word);
            std::memcpy(out + i, &word, 8);
        }
        std::memcpy(&word, in + n - 8, 8);
        word = upperWord(word);
        std::memcpy(out + n - 8, &word, 8);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = upperChar(in[i]);
    }
    target.setSize(n);
}

ShortString trimLeftChar(ShortString text, char ch) {
    std::size_t n = 0;
    while (n < text.size() && text[n] == ch)
        ++n;
    text.erase(0, n);
    return text;
}

ShortString trimRightChar(ShortString text, char ch) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ch)
        --n;
    text.cut(n);
    return text;
}

void eraseLeading(ShortString& text, char ch) {
    std::size_t n = 0;
    while (n < text.size() && text[n] == ch)
        ++n;
    if (n > 0) text.erase(0, n);
}

// Only `text` is folded, so a prefix holding a-z can never match. An empty prefix matches every
// text.
bool startsWithIgnoringCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size()) return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (upperChar(text[i]) != upperPrefix[i]) return false;
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

} // namespace zemok
