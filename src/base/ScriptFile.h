// The open script file, read one line at a time. A line ends at LF, at CR LF or at a lone CR;
// at most 255 characters of a line are kept and the rest of that physical line is skipped.
#pragma once

#include "base/ShortString.h"
#include "platform/Platform.h"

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

  private:
    static constexpr std::size_t bufferSize = 4096;

    int nextByte(); // -1 at the end, -2 on a read failure
    int peekByte();

    std::unique_ptr<InputFile> file_;
    std::optional<FileStamp> stamp_;
    char buffer_[bufferSize];
    std::size_t length_ = 0, position_ = 0;
    std::size_t lastLength_ = 0;
    bool failed_ = false;
};

} // namespace zemok
