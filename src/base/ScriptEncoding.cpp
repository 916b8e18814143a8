#include "base/ScriptEncoding.h"

namespace zemok {

void ScriptEncodingScan::add(std::string_view bytes) {
    if (!started_ && !bytes.empty()) {
        started_ = true;
        mark_ = bytes.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark;
    }
    if (mark_) return; // the mark decides; what follows it is read as UTF-8 in any case
    for (std::size_t i = 0; i < bytes.size() && !invalid_; ++i)
        addByte(static_cast<unsigned char>(bytes[i]));
}

// The well-formed sequences of UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
void ScriptEncodingScan::addByte(unsigned char byte) {
    if (pending_ > 0) {
        if (byte < low_ || byte > high_) {
            invalid_ = true;
            return;
        }
        low_ = 0x80;
        high_ = 0xBF;
        if (--pending_ == 0) multiByte_ = true;
        return;
    }
    if (byte < 0x80) return;
    if (byte >= 0xC2 && byte <= 0xDF) {
        pending_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        pending_ = 2;
        if (byte == 0xE0) low_ = 0xA0;
        if (byte == 0xED) high_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        pending_ = 3;
        if (byte == 0xF0) low_ = 0x90;
        if (byte == 0xF4) high_ = 0x8F;
    } else {
        invalid_ = true;
    }
}

} // namespace zemok
