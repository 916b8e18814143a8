// A script held in memory, read as a file: standard input, or an editor's open document.
#pragma once

#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <iterator>
#include <string>

namespace zemok::check {

class TextInput : public InputFile {
  public:
    explicit TextInput(std::string bytes) : bytes_(std::move(bytes)) {}
    static std::unique_ptr<TextInput> readAll(std::istream& in) {
        return std::make_unique<TextInput>(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    long read(char* buffer, std::size_t size) override {
        std::size_t n = std::min(size, bytes_.size() - at_);
        std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }
    bool rewind() override {
        at_ = 0;
        return true;
    }
    // The text never changes under the reader.
    std::optional<OpenFileStamp> openStamp() override { return OpenFileStamp{bytes_.size(), 0, 0, true}; }

  private:
    std::string bytes_;
    std::size_t at_ = 0;
};

} // namespace zemok::check
