#include "base/ScriptFile.h"

namespace zemok {

int ScriptFile::peekByte() {
    if (position_ < length_) return static_cast<unsigned char>(buffer_[position_]);
    if (failed_) return -2;
    long n = file_->read(buffer_, sizeof buffer_);
    if (n < 0) {
        failed_ = true;
        return -2;
    }
    length_ = static_cast<std::size_t>(n);
    position_ = 0;
    return n == 0 ? -1 : static_cast<unsigned char>(buffer_[0]);
}

int ScriptFile::nextByte() {
    int ch = peekByte();
    if (ch >= 0) ++position_;
    return ch;
}

bool ScriptFile::atEnd() { return peekByte() == -1; }

bool ScriptFile::readLine(ShortString& line) {
    std::string text;
    for (;;) {
        int ch = nextByte();
        if (ch == -2) return false;
        if (ch == -1 || ch == '\n') break;
        if (ch == '\r') {
            if (peekByte() == '\n') nextByte();
            break;
        }
        if (text.size() < ShortString::maxLength) text.push_back(static_cast<char>(ch));
    }
    line = ShortString(text);
    return true;
}

} // namespace zemok
