// How a text differs from the one before it: the bytes both share at their front and at their
// back. A line that runs again mostly shows what it showed the time before ("IF 41==>300000 GOTO
// DONE" after "IF 40==>300000 GOTO DONE"), so a transcript keeps only what lies between. A line
// is short and a busy script runs millions: the texts are compared eight bytes at a time, inline,
// and where two words differ the first byte that differs is counted from their difference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zemok::dry {

namespace textwords {

constexpr std::size_t wordBytes = sizeof(std::uint64_t);

inline std::uint64_t word(const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, wordBytes);
    return value;
}

inline std::uint32_t halfWord(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// The bytes of a and b the same before the first that differs (a word's first byte is its lowest).
inline std::size_t sameAtFront(std::uint64_t a, std::uint64_t b, const char*, const char*) {
    return static_cast<std::size_t>(__builtin_ctzll(a ^ b)) / 8;
}
inline std::size_t sameAtBack(std::uint64_t a, std::uint64_t b, const char*, const char*) {
    return static_cast<std::size_t>(__builtin_clzll(a ^ b)) / 8;
}
#else
inline std::size_t sameAtFront(std::uint64_t, std::uint64_t, const char* a, const char* b) {
    std::size_t n = 0;
    while (a[n] == b[n])
        ++n;
    return n;
}
inline std::size_t sameAtBack(std::uint64_t, std::uint64_t, const char* a, const char* b) {
    std::size_t n = 0;
    while (a[wordBytes - 1 - n] == b[wordBytes - 1 - n])
        ++n;
    return n;
}
#endif

} // namespace textwords

// The `size` bytes at a and at b are the same. The last word is read where it ends at `size`, so
// no byte outside is read and none is compared alone unless the text is shorter than four.
inline bool sameText(const char* a, const char* b, std::size_t size) {
    using namespace textwords;
    if (size >= wordBytes) {
        for (std::size_t i = 0; i + wordBytes < size; i += wordBytes)
            if (word(a + i) != word(b + i)) return false;
        return word(a + size - wordBytes) == word(b + size - wordBytes);
    }
    if (size >= 4) return halfWord(a) == halfWord(b) && halfWord(a + size - 4) == halfWord(b + size - 4);
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

struct TextChange {
    std::size_t front = 0; // bytes the same at the front of both
    std::size_t back = 0;  // bytes the same at the back of both, none of them counted in front
};

// The bytes the same at the front: whole words while they agree, then the word that ends with
// the shorter text (its bytes before `front` are known to agree).
inline std::size_t sameFront(const char* a, const char* b, std::size_t shorter) {
    using namespace textwords;
    std::size_t front = 0;
    for (; front + wordBytes <= shorter; front += wordBytes) {
        std::uint64_t x = word(a + front), y = word(b + front);
        if (x != y) return front + sameAtFront(x, y, a + front, b + front);
    }
    if (shorter < wordBytes) {
        while (front < shorter && a[front] == b[front])
            ++front;
        return front;
    }
    std::size_t last = shorter - wordBytes;
    std::uint64_t x = word(a + last), y = word(b + last);
    return x == y ? shorter : last + sameAtFront(x, y, a + last, b + last);
}

// The bytes the same at the back, up to `most`: whole words counted from each text's end while
// they agree, also where a word reaches into the front (what is counted is cut at `most`).
inline std::size_t sameBack(const char* aEnd, const char* bEnd, std::size_t shorter, std::size_t most) {
    using namespace textwords;
    std::size_t back = 0;
    for (; back + wordBytes <= shorter && back < most; back += wordBytes) {
        std::uint64_t x = word(aEnd - back - wordBytes), y = word(bEnd - back - wordBytes);
        if (x != y) {
            back += sameAtBack(x, y, aEnd - back - wordBytes, bEnd - back - wordBytes);
            return back < most ? back : most;
        }
    }
    while (back < most && *(aEnd - back - 1) == *(bEnd - back - 1))
        ++back;
    return back < most ? back : most;
}

// front + back is never more than the shorter text's size.
inline TextChange changeBetween(const char* a, std::size_t aSize, const char* b, std::size_t bSize) {
    std::size_t shorter = aSize < bSize ? aSize : bSize;
    TextChange change;
    change.front = sameFront(a, b, shorter);
    change.back = sameBack(a + aSize, b + bSize, shorter, shorter - change.front);
    return change;
}

} // namespace zemok::dry
