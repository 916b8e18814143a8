// Searching, comparing and copying the few bytes of a script's texts. Plain loops: the texts are
// short, and a library call costs more to start than it saves on them (under Wine, whose C
// library does these byte by byte, a call costs several times what the loop does). They stay
// small enough to be inlined: the Windows calling convention hands a string_view to a function
// that is called through memory, and a copy just written is read back more slowly than it was
// written (a loop that found a byte eight at a time was no faster for it under Wine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zemok {

// The first `what` in `text` at or after `from`, or npos.
inline std::size_t findByte(std::string_view text, char what, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == what) return i;
    return std::string_view::npos;
}

inline bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The first place at or after `from` where `what` lies in `text`, or npos (an empty `what` lies
// at `from`, as in std::string_view::find).
// The search itself takes pointers and lengths, which a call passes in registers.
inline std::size_t findTextIn(const char* text, std::size_t size, const char* what, std::size_t whatSize,
                              std::size_t from) {
    if (whatSize == 0) return from <= size ? from : std::string_view::npos;
    std::string_view whole(text, size), wanted(what, whatSize);
    for (std::size_t i = findByte(whole, what[0], from); i != std::string_view::npos;
         i = findByte(whole, what[0], i + 1)) {
        if (i + whatSize > size) break;
        if (sameBytes(whole.substr(i, whatSize), wanted)) return i;
    }
    return std::string_view::npos;
}
inline std::size_t findText(std::string_view text, std::string_view what, std::size_t from = 0) {
    return findTextIn(text.data(), text.size(), what.data(), what.size(), from);
}

// Copies `count` bytes from the front, so `to` may overlap `from` when it lies before it.
inline void moveBytesDown(char* to, const char* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        to[i] = from[i];
}

// moveBytesDown a word at a time (what is left over byte by byte): each word is read whole before
// it is written, and a word written ends at or before the start of the next one read, so a
// piece moved down by fewer than eight bytes comes out right too.
inline void moveWordsDown(char* to, const char* from, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from + i, 8);
        std::memcpy(to + i, &word, 8);
    }
    for (; i < count; ++i)
        to[i] = from[i];
}

// Copies `count` bytes between buffers that do not overlap, reading and writing none outside:
// whole words, the last one ending at `count` (so it may cover bytes already copied).
inline void copyBytes(char* to, const char* from, std::size_t count) {
    if (count >= 8) {
        std::uint64_t word;
        for (std::size_t i = 0; i + 8 < count; i += 8) {
            std::memcpy(&word, from + i, 8);
            std::memcpy(to + i, &word, 8);
        }
        std::memcpy(&word, from + count - 8, 8);
        std::memcpy(to + count - 8, &word, 8);
    } else if (count >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + count - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + count - 4, &tail, 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = from[i];
    }
}

// Copies whole 8-byte words, at least one, enough to cover `count` bytes: both buffers must have
// room for the rounded-up length (a text's own fixed buffer has).
inline void copyWords(char* to, const char* from, std::size_t count) {
    std::size_t i = 0;
    do {
        std::uint64_t word;
        std::memcpy(&word, from + i, 8);
        std::memcpy(to + i, &word, 8);
        i += 8;
    } while (i < count);
}

} // namespace zemok
