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
    if (n == 0) return -1;
    length_ = static_cast<std::size_t>(n);
    position_ = 0;
    return static_cast<unsigned char>(buffer_[0]);
}

int ScriptFile::nextByte() {
    int ch = peekByte();
    if (ch >= 0) ++position_;
    return ch;
}

bool ScriptFile::atEnd() { return peekByte() == -1; }

bool ScriptFile::readLine(ShortString& line) {
    line.cut(0);
    lastLength_ = 0;
    for (;;) {
        int ch = nextByte();
        if (ch == -2) return false;
        if (ch == -1 || ch == '\n') return true;
        if (ch == '\r') {
            if (peekByte() == '\n') nextByte();
            return true;
        }
        ++lastLength_;
        line += static_cast<char>(ch); // past 255 characters the rest of the line is dropped
    }
}

// The file is read again, never the buffer: an edit made in place then shows even where the
// file's stamp cannot tell it (the same size, written within the file system's time resolution).
bool ScriptFile::rewind() {
    if (failed_) return false;
    if (!file_->rewind()) return false;
    length_ = position_ = 0;
    return true;
}

} // namespace zemok
