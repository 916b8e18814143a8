#include "dry/dap/ScriptBytes.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace zemok::dry::dap {

// Text in ASCII is UTF-8 as it is: only the bytes from the first one past it are turned.
std::string utf8FromBytes(const std::string& bytes) {
    std::string text;
    appendUtf8FromBytes(text, bytes);
    return text;
}

namespace {

std::uint64_t wordAt(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

constexpr std::uint64_t highBits = 0x8080808080808080ULL;

// No byte of the text is past ASCII. A transcript line is short: its words are looked at whole,
// the last one overlapping the one before, and the bytes of a text shorter than a word one by one.
bool allAscii(std::string_view bytes) {
    std::size_t size = bytes.size();
    if (size < 8) {
        for (char ch : bytes)
            if (static_cast<unsigned char>(ch) >= 0x80) return false;
        return true;
    }
    std::uint64_t seen = wordAt(bytes.data() + size - 8);
    for (std::size_t at = 0; at + 8 <= size; at += 8)
        seen |= wordAt(bytes.data() + at);
    return (seen & highBits) == 0;
}

} // namespace

void appendUtf8FromBytes(std::string& text, std::string_view bytes) {
    if (allAscii(bytes)) {
        text.append(bytes);
        return;
    }
    std::size_t ascii = 0;
    while (ascii + 8 <= bytes.size() && (wordAt(bytes.data() + ascii) & highBits) == 0)
        ascii += 8;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80)
        ++ascii;
    text.append(bytes, 0, ascii);
    for (char ch : bytes.substr(ascii)) {
        unsigned byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            text += ch;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
}

std::string bytesFromUtf8(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        unsigned lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += text[i++];
            continue;
        }
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        bool two = length == 2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        // 0xC3 0xA9 gives 0xE9 again. 0x100 marks what is no two-byte character, so that the next
        // line writes "?".
        unsigned value = two ? ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F) : 0x100;
        bytes += value <= 0xFF ? static_cast<char>(value) : '?';
        i += two ? 2 : length;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i; // the rest of a character that has no byte
    }
    return bytes;
}

} // namespace zemok::dry::dap
