// The open script file, read one line at a time. A line ends at LF, at CR LF or at a lone CR;
// at most 255 characters of a line are kept and the rest of that physical line is skipped. The
// bytes are ANSI text, kept as they are, until readAsUtf8 says they are UTF-8.
#pragma once

#include "base/ScriptEncoding.h"
#include "base/ShortString.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zemok {

class ScriptFile {
  public:
    // `stamp`: what the directory said of the file just before it was opened.
    explicit ScriptFile(std::unique_ptr<InputFile> file, std::optional<FileStamp> stamp = std::nullopt)
        : file_(std::move(file)), stamp_(stamp) {}

    // False when the read fails; at the end of the file the line is empty and ok.
    bool readLine(ShortString& line);
    bool atEnd();
    // How many characters the line last read had in the file, the ones dropped past 255 too.
    std::size_t lastLineLength() const { return lastLength_; }
    // The next line read is the first one again, read from the file's first byte. False when
    // the system refuses.
    bool rewind();
    const std::optional<FileStamp>& stamp() const { return stamp_; }
    // What the open file says of itself now (none when the system cannot say).
    std::optional<OpenFileStamp> openStamp() { return file_->openStamp(); }
    // `asked` was the open file's stamp just before its name was found to lead to it unchanged.
    void confirm(const OpenFileStamp& asked) { confirmed_ = asked; }
    // The open file says what it said when last confirmed: nothing has written, renamed, linked
    // or deleted it since, so its name still leads to it, as it was.
    bool confirmedAs(const OpenFileStamp& now) const { return confirmed_ && now.named && now == *confirmed_; }

    // Reads the whole file once into `scan`, then starts again from its first byte. False when a
    // read or the rewind fails.
    bool scanEncoding(ScriptEncodingScan& scan);
    // From now on the bytes are UTF-8: the byte-order mark before the first line is skipped, and
    // each line is turned into the ANSI code page by `environment` before it is cut to 255
    // characters, so a character is one character of the ANSI code page. A line that the ANSI
    // code page cannot hold makes readLine fail.
    void readAsUtf8(Environment& environment) { utf8_ = &environment; }

  private:
    static constexpr std::size_t bufferSize = 4096;
    // The bytes of a UTF-8 line that are kept: enough for 255 characters of up to 4 bytes each.
    static constexpr std::size_t maxUtf8LineBytes = 4 * ShortString::maxLength;

    bool readUtf8Line(ShortString& line);
    // Hands the bytes of the line up to its end to `keep(bytes, count)`, in one run or more;
    // false on a read failure.
    template <typename Keep> bool readRawLine(Keep keep);
    void countCharacters(const char* from, const char* to); // into lastLength_

    int peekByte(); // the next byte, left unread; -1 at the end, -2 on a read failure

    std::unique_ptr<InputFile> file_;
    std::optional<FileStamp> stamp_;
    std::optional<OpenFileStamp> confirmed_; // none until a name look-up confirms the open file
    char buffer_[bufferSize];
    std::size_t length_ = 0, position_ = 0;
    std::uint64_t bytesRead_ = 0; // since the file was opened or rewound
    std::size_t lastLength_ = 0;
    bool failed_ = false;
    Environment* utf8_ = nullptr; // set once the file is known to be UTF-8
    bool atFileStart_ = true;     // the next line read is the file's first
};

} // namespace zemok
