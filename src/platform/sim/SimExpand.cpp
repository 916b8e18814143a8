#include "platform/sim/SimExpand.h"

namespace zemok::sim {

namespace {

const std::string magic("SZDD\x88\xF0\x27\x33", 8);
constexpr std::size_t headerSize = 14; // the magic, the mode 'A', the name's last letter, the size
constexpr std::size_t windowSize = 4096;

} // namespace

// Each flag byte says of the eight items after it, lowest bit first, whether it is a literal
// byte (1) or a reference of two bytes: twelve bits of window position, four of length less 3.
std::string expandedContent(const std::string& data) {
    if (data.size() < headerSize || data.compare(0, magic.size(), magic) != 0 || data[8] != 'A') return data;
    std::string window(windowSize, ' '), out;
    std::size_t at = windowSize - 16, in = headerSize;
    while (in < data.size()) {
        unsigned flags = static_cast<unsigned char>(data[in++]);
        for (int bit = 0; bit < 8 && in < data.size(); ++bit, flags >>= 1) {
            if (flags & 1) {
                out += window[at++ % windowSize] = data[in++];
                continue;
            }
            if (in + 1 >= data.size()) return out;
            auto low = static_cast<unsigned char>(data[in]), high = static_cast<unsigned char>(data[in + 1]);
            in += 2;
            std::size_t from = low | ((high & 0xF0u) << 4), length = (high & 0x0Fu) + 3u;
            for (std::size_t i = 0; i < length; ++i)
                out += window[at++ % windowSize] = window[(from + i) % windowSize];
        }
    }
    return out;
}

} // namespace zemok::sim
