// Which code page a script's bytes are in. Today's editors save UTF-8; the language was made on
// ANSI text (the Windows code page). A script is UTF-8 when it begins with the UTF-8 byte-order
// mark, or when its bytes are valid UTF-8 and hold at least one multi-byte sequence; every other
// script is ANSI, read byte for byte as ever. A cp1252 text with accented letters is no valid
// UTF-8 (an "é" alone is the one byte 0xE9, which would open a three-byte sequence), so it stays
// ANSI; a text of ASCII alone reads the same either way.
#pragma once

#include <string_view>

namespace zemok {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Follows a script's bytes block by block, as they are read, and says what they are.
class ScriptEncodingScan {
  public:
    // The next bytes of the file, from its first byte on.
    void add(std::string_view bytes);
    // Once every byte was added: UTF-8 or ANSI.
    bool isUtf8() const { return mark_ || (!invalid_ && multiByte_ && pending_ == 0); }
    bool hasByteOrderMark() const { return mark_; }
    // Whatever follows cannot change the answer.
    bool decided() const { return mark_ || invalid_; }

  private:
    void addByte(unsigned char byte);

    bool started_ = false; // a first block was seen (the mark can only stand at its start)
    bool mark_ = false;
    bool invalid_ = false;                   // a byte that UTF-8 does not allow where it stands
    bool multiByte_ = false;                 // a whole multi-byte sequence was seen
    int pending_ = 0;                        // continuation bytes still due in the open sequence
    unsigned char low_ = 0x80, high_ = 0xBF; // the range of the next continuation byte
};

} // namespace zemok
