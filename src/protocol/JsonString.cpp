#include "protocol/JsonString.h"

#include "protocol/MessageChannel.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZEMOK_JSON_SIXTEEN 1
#endif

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

// Eight bytes at a time: a word of them, and the bytes of it that are not written as they are (a
// control character, a byte past ASCII, a quote, a backslash), each marked by its high bit. Above
// the first one marked, a mark may be false; the first is always true.
constexpr std::uint64_t eachByte(unsigned char byte) { return 0x0101010101010101ULL * byte; }

std::uint64_t zeroBytes(std::uint64_t word) { return (word - eachByte(1)) & ~word & eachByte(0x80); }

std::uint64_t specialBytes(std::uint64_t word) {
    std::uint64_t control = (word - eachByte(0x20)) & ~word & eachByte(0x80);
    return control | (word & eachByte(0x80)) | zeroBytes(word ^ eachByte('"')) | zeroBytes(word ^ eachByte('\\'));
}

// The number of bytes before the first marked one (the first in memory is the lowest).
std::size_t plainBefore(std::uint64_t marks) {
    std::size_t count = 0;
    while (!(marks & 0x80)) {
        marks >>= 8;
        ++count;
    }
    return count;
}

#ifdef ZEMOK_JSON_SIXTEEN
// Sixteen bytes at a time where the processor has the instructions for it: a bit for each byte
// that is not written as it is. A byte past ASCII is negative as a signed byte, so the compare
// that finds the control characters finds it too.
unsigned specialBytes16(const char* at) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i control = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
    __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
    __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(quote, backslash))));
}

std::size_t lowestBit(unsigned bits) {
#if defined(__GNUC__)
    return static_cast<std::size_t>(__builtin_ctz(bits));
#else
    std::size_t count = 0;
    for (; !(bits & 1u); bits >>= 1)
        ++count;
    return count;
#endif
}
#endif

// How each ASCII byte is written: as it is (no escape), or by its escape (in room for a word of
// eight bytes, so that it is copied as one).
struct Escapes {
    char text[128][8] = {};
    unsigned char size[128] = {};
    Escapes() {
        char spelled[8];
        for (int byte = 0; byte < 0x80; ++byte) {
            if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
            std::string_view escape = escapeOf(static_cast<unsigned char>(byte), spelled);
            escape.copy(text[byte], escape.size());
            size[byte] = static_cast<unsigned char>(escape.size());
        }
    }
};
const Escapes escapes;

// Writes the escaped text into `out`, which always has room for the rest of the text as it is
// and its closing quote; an escape makes more. False at a byte past ASCII, left to the caller.
// It writes through a pointer of its own: a write through the string could change the string's
// own fields for all the compiler knows, which would then be read again after every byte.
class EscapeWriter {
  public:
    EscapeWriter(std::string& out, std::size_t at) : out_(out), at_(out.data() + at), end_(out.data() + out.size()) {}

    bool put(unsigned char byte, std::size_t bytesLeft) {
        if (byte >= 0x80) return false;
        std::size_t size = escapes.size[byte];
        if (size == 0) {
            *at_++ = static_cast<char>(byte);
            return true;
        }
        std::size_t needed = sizeof escapes.text[byte] + bytesLeft + 1;
        if (static_cast<std::size_t>(end_ - at_) < needed) grow(needed + bytesLeft / 8);
        std::memcpy(at_, escapes.text[byte], sizeof escapes.text[byte]);
        at_ += size;
        return true;
    }
    // The `Size` bytes at `from` are copied (there is room for them); the first `plain` stay.
    template <std::size_t Size> void putWord(const char* from, std::size_t plain) {
        std::memcpy(at_, from, Size);
        at_ += plain;
    }
    void close() {
        *at_++ = '"';
        out_.resize(static_cast<std::size_t>(at_ - out_.data()));
    }

  private:
    void grow(std::size_t bytes) {
        std::size_t used = static_cast<std::size_t>(at_ - out_.data());
        out_.resize(used + bytes);
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    std::string& out_;
    char* at_;
    char* end_;
};

// The text from `at` on, `Size` bytes at a time while a word of them is left: each word is
// copied up to its first byte to escape (whole when it has none), which is escaped, and the next
// word begins after it. `plainBytes(word)` counts the bytes before the first to escape. False at
// a byte past ASCII.
template <std::size_t Size, typename PlainCount>
bool passWords(EscapeWriter& writer, std::string_view text, std::size_t& at, PlainCount plainBytes) {
    while (at + Size <= text.size()) {
        std::size_t plain = plainBytes(text.data() + at);
        writer.putWord<Size>(text.data() + at, plain);
        at += plain;
        if (plain == Size) continue;
        if (!writer.put(static_cast<unsigned char>(text[at]), text.size() - at - 1)) return false;
        ++at;
    }
    return true;
}

} // namespace

// Sixteen bytes at a time where the processor can, then eight, then one.
bool appendAsciiJsonString(std::string& out, std::string_view text) {
    std::size_t start = out.size(), size = text.size(), at = 0;
    out.resize(start + size + 2 + size / 8);
    out[start] = '"';
    EscapeWriter writer(out, start + 1);
    bool ascii = true;
#ifdef ZEMOK_JSON_SIXTEEN
    ascii = passWords<16>(writer, text, at, [](const char* word) {
        unsigned marks = specialBytes16(word);
        return marks ? lowestBit(marks) : std::size_t{16};
    });
#endif
    ascii = ascii && passWords<8>(writer, text, at, [](const char* word) {
                std::uint64_t bytes;
                std::memcpy(&bytes, word, sizeof bytes);
                std::uint64_t marks = specialBytes(bytes);
                return marks ? plainBefore(marks) : std::size_t{8};
            });
    for (; ascii && at < size; ++at)
        ascii = writer.put(static_cast<unsigned char>(text[at]), size - at - 1);
    if (!ascii) {
        out.resize(start);
        return false;
    }
    writer.close();
    return true;
}

// UTF-8, or what is no UTF-8, is the serializer's own affair.
void appendJsonString(std::string& out, std::string_view text) {
    if (!appendAsciiJsonString(out, text))
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zemok::protocol
