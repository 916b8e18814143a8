#include "base/ScriptFile.h"

namespace zemok {

// While the bytes read are fewer than the stamp's size, a read asks for no more than the rest:
// a system that fills a read to its size or the end (Wine does) then makes one call where it
// would make two, the second finding the end. The end is still found by a read of its own, when
// a line goes on past the bytes read.
int ScriptFile::peekByte() {
    if (position_ < length_) return static_cast<unsigned char>(buffer_[position_]);
    if (failed_) return -2;
    std::size_t want = sizeof buffer_;
    if (stamp_ && bytesRead_ < stamp_->size && stamp_->size - bytesRead_ < want)
        want = static_cast<std::size_t>(stamp_->size - bytesRead_);
    long n = file_->read(buffer_, want);
    if (n < 0) {
        failed_ = true;
        return -2;
    }
    if (n == 0) return -1;
    bytesRead_ += static_cast<std::uint64_t>(n);
    length_ = static_cast<std::size_t>(n);
    position_ = 0;
    return static_cast<unsigned char>(buffer_[0]);
}

bool ScriptFile::atEnd() { return peekByte() == -1; }

// The bytes up to the line's end are handed on in runs of the buffer, not one by one: a jump in
// streaming mode reads every line before its label again.
template <typename Keep> bool ScriptFile::readRawLine(Keep keep) {
    for (;;) {
        int first = peekByte();
        if (first == -2) return false;
        if (first == -1) return true;
        const char* run = buffer_ + position_;
        const char* end = buffer_ + length_;
        const char* stop = run;
        while (stop != end && *stop != '\n' && *stop != '\r')
            ++stop;
        countCharacters(run, stop);
        keep(run, static_cast<std::size_t>(stop - run));
        position_ = static_cast<std::size_t>(stop - buffer_);
        if (stop == end) continue;
        ++position_;
        if (*stop == '\r' && peekByte() == '\n') ++position_;
        return true;
    }
}

// A UTF-8 script's character is one whole sequence, so its continuation bytes do not count.
void ScriptFile::countCharacters(const char* from, const char* to) {
    if (!utf8_) {
        lastLength_ += static_cast<std::size_t>(to - from);
        return;
    }
    for (; from != to; ++from)
        if ((static_cast<unsigned char>(*from) & 0xC0) != 0x80) ++lastLength_;
}

bool ScriptFile::readLine(ShortString& line) {
    line.cut(0);
    lastLength_ = 0;
    if (utf8_) return readUtf8Line(line);
    // past 255 characters the rest of the line is dropped
    return readRawLine([&line](const char* bytes, std::size_t n) { line += std::string_view(bytes, n); });
}

namespace {

// Cuts a text whose end was dropped back to its last whole UTF-8 sequence.
void cutToWholeSequence(std::string& bytes) {
    std::size_t lead = bytes.size();
    while (lead > 0 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0) return;
    unsigned char first = static_cast<unsigned char>(bytes[lead - 1]);
    std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    if (lead - 1 + length > bytes.size()) bytes.resize(lead - 1);
}

} // namespace

bool ScriptFile::readUtf8Line(ShortString& line) {
    std::string bytes;
    bool cut = false;
    bool ok = readRawLine([&](const char* run, std::size_t n) {
        std::size_t room = maxUtf8LineBytes - bytes.size();
        if (n > room) cut = true;
        bytes.append(run, n < room ? n : room);
    });
    if (!ok) return false;
    if (atFileStart_ && bytes.compare(0, utf8ByteOrderMark.size(), utf8ByteOrderMark) == 0) {
        bytes.erase(0, utf8ByteOrderMark.size());
        --lastLength_; // the mark is no character of the line
    }
    atFileStart_ = false;
    if (cut) cutToWholeSequence(bytes);
    std::optional<std::string> ansi = utf8_->utf8ToAnsi(bytes);
    if (!ansi) return false;
    line.assign(*ansi);
    return true;
}

bool ScriptFile::scanEncoding(ScriptEncodingScan& scan) {
    if (failed_ || position_ != 0 || length_ != 0) return false; // only before the first line
    char block[bufferSize];
    for (;;) {
        long n = file_->read(block, sizeof block);
        if (n < 0) return false;
        if (n == 0) break;
        scan.add(std::string_view(block, static_cast<std::size_t>(n)));
        if (scan.decided()) break;
    }
    return file_->rewind();
}

// The file is read again, never the buffer: an edit made in place then shows even where the
// file's stamp cannot tell it (the same size, written within the file system's time resolution).
bool ScriptFile::rewind() {
    if (failed_) return false;
    if (!file_->rewind()) return false;
    length_ = position_ = 0;
    bytesRead_ = 0;
    atFileStart_ = true;
    return true;
}

} // namespace zemok
