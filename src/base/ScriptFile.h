// The open script file, read one line at a time. A line ends at LF, at CR LF or at a lone CR;
// at most 255 characters of a line are kept and the rest of that physical line is skipped.
#pragma once

#include "base/ShortString.h"
#include "platform/Platform.h"

#include <memory>

namespace zemok {

class ScriptFile {
  public:
    explicit ScriptFile(std::unique_ptr<InputFile> file) : file_(std::move(file)) {}

    // False when the read fails; at the end of the file the line is empty and ok.
    bool readLine(ShortString& line);
    bool atEnd();

  private:
    int nextByte(); // -1 at the end, -2 on a read failure
    int peekByte();

    std::unique_ptr<InputFile> file_;
    char buffer_[512];
    std::size_t length_ = 0, position_ = 0;
    bool failed_ = false;
};

} // namespace zemok
