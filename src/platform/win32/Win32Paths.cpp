#include "platform/win32/Win32Paths.h"

#include <windows.h>

namespace zemok::win32 {

namespace {

// Calls that give the length they need when the buffer is too small: asked once for the
// length, then again with room for it, so no length is cut at a fixed buffer size.
template <typename Read> std::string readWhole(Read read) {
    DWORD size = read(0, nullptr);
    if (size == 0) return "";
    std::string text(size, '\0');
    DWORD n = read(size, text.data());
    if (n == 0 || n >= size) return "";
    text.resize(n);
    return text;
}

} // namespace

std::string fullPathOf(const std::string& path) {
    return readWhole([&](DWORD size, char* buffer) { return GetFullPathNameA(path.c_str(), size, buffer, nullptr); });
}

std::string currentDirectoryText() {
    return readWhole([](DWORD size, char* buffer) { return GetCurrentDirectoryA(size, buffer); });
}

} // namespace zemok::win32
