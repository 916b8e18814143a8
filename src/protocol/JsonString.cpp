#include "protocol/JsonString.h"

#include "protocol/MessageChannel.h"

#include <cstdint>
#include <cstring>

namespace zemok::protocol {

namespace {

// The serializer's escape of an ASCII byte that is not written as it is.
std::string_view escapeOf(unsigned char byte, char (&spelled)[8]) {
    switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
    }
    static const char hex[] = "0123456789abcdef";
    spelled[0] = '\\', spelled[1] = 'u', spelled[2] = '0', spelled[3] = '0';
    spelled[4] = hex[byte >> 4], spelled[5] = hex[byte & 15];
    return {spelled, 6};
}

} // namespace

// Eight bytes at a time: a word of them, and whether each is written as it is (no control
// character, no byte past ASCII, no quote, no backslash), found with a few word operations.
constexpr std::uint64_t eachByte(unsigned char byte) { return 0x0101010101010101ULL * byte; }

bool hasZeroByte(std::uint64_t word) { return ((word - eachByte(1)) & ~word & eachByte(0x80)) != 0; }

bool allPlain(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    bool controlOrHigh = (((word - eachByte(0x20)) | word) & eachByte(0x80)) != 0;
    return !controlOrHigh && !hasZeroByte(word ^ eachByte('"')) && !hasZeroByte(word ^ eachByte('\\'));
}

// The bytes a plain ASCII text writes as they are.
struct PlainBytes {
    bool plain[256] = {};
    PlainBytes() {
        for (int byte = 0x20; byte < 0x80; ++byte)
            plain[byte] = byte != '"' && byte != '\\';
    }
};

void appendJsonString(std::string& out, std::string_view text) {
    static const PlainBytes bytes;
    std::size_t start = out.size(), plain = 0;
    out.reserve(start + text.size() + text.size() / 8 + 2);
    out += '"';
    char spelled[8];
    for (std::size_t at = 0; at < text.size(); ++at) {
        while (at + 8 <= text.size() && allPlain(text.data() + at))
            at += 8;
        if (at == text.size()) break;
        unsigned char byte = static_cast<unsigned char>(text[at]);
        if (bytes.plain[byte]) continue;
        if (byte >= 0x80) { // UTF-8, or what is no UTF-8: the serializer's own affair
            out.resize(start);
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        out.append(text, plain, at - plain);
        out += escapeOf(byte, spelled);
        plain = at + 1;
    }
    out.append(text, plain, std::string_view::npos);
    out += '"';
}

} // namespace zemok::protocol
