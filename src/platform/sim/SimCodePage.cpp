// The simulated desktop's ANSI code page is 1252, the Western one: Latin-1 with its own
// characters in 0x80 to 0x9F (the euro sign, quotes, dashes ...).
#include "platform/sim/SimSystem.h"

#include <cstdint>

namespace zemok::sim {

namespace {

struct Special {
    std::uint32_t codePoint;
    char byte;
};

constexpr Special cp1252Specials[] = {
    {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'}, {0x2026, '\x85'}, {0x2020, '\x86'},
    {0x2021, '\x87'}, {0x02C6, '\x88'}, {0x2030, '\x89'}, {0x0160, '\x8A'}, {0x2039, '\x8B'}, {0x0152, '\x8C'},
    {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'}, {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'},
    {0x2013, '\x96'}, {0x2014, '\x97'}, {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'},
    {0x0153, '\x9C'}, {0x017E, '\x9E'}, {0x0178, '\x9F'},
};

std::optional<char> cp1252Byte(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (const Special& s : cp1252Specials)
        if (s.codePoint == codePoint) return s.byte;
    return std::nullopt;
}

// The code point of the sequence at `at`, which moves past it; none for a malformed one.
std::optional<std::uint32_t> decode(std::string_view text, std::size_t& at) {
    unsigned char first = static_cast<unsigned char>(text[at++]);
    if (first < 0x80) return first;
    int more = first >= 0xF0 && first <= 0xF4 ? 3 : first >= 0xE0 ? 2 : first >= 0xC2 && first < 0xE0 ? 1 : -1;
    if (more < 0 || at + static_cast<std::size_t>(more) > text.size()) return std::nullopt;
    std::uint32_t code = first & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        unsigned char next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    return code;
}

} // namespace

std::optional<std::string> SimEnvironment::utf8ToAnsi(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::optional<std::uint32_t> code = decode(text, at);
        std::optional<char> byte = code ? cp1252Byte(*code) : std::nullopt;
        if (!byte) return std::nullopt;
        out.push_back(*byte);
    }
    return out;
}

} // namespace zemok::sim
