// A file of the machine the checker runs on, opened for reading only.
#pragma once

#include "platform/FileSystem.h"

#include <cstdio>
#include <memory>
#include <string>

namespace zemok::check {

class HostFile : public InputFile {
  public:
    // None when the file cannot be opened.
    static std::unique_ptr<HostFile> open(const std::string& name);
    explicit HostFile(std::FILE* file) : file_(file) {}
    ~HostFile() override { std::fclose(file_); }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    long read(char* buffer, std::size_t size) override;
    bool rewind() override;
    // The checker reads a file once and never asks whether it changed.
    std::optional<OpenFileStamp> openStamp() override { return std::nullopt; }

  private:
    std::FILE* file_;
};

} // namespace zemok::check
