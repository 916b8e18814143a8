/*
 * Reads a host file in binary mode, so that CR and LF reach the reader unchanged.
 */
#include "check/HostFile.h"

namespace zemok::check {

std::unique_ptr<HostFile> HostFile::open(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return nullptr;
    return std::make_unique<HostFile>(file);
}

long HostFile::read(char* buffer, std::size_t size) {
    std::size_t n = std::fread(buffer, 1, size, file_);
    if (n == 0 && std::ferror(file_)) return -1; // a directory, a failing disk
    return static_cast<long>(n);
}

bool HostFile::rewind() {
    // fseek leaves the error flag set, and read would then take a later end of file for a failure.
    std::clearerr(file_);
    return std::fseek(file_, 0, SEEK_SET) == 0;
}

} // namespace zemok::check
