#include "platform/win32/Win32ExpandingCopy.h"

#include <windows.h>

#include <lzexpand.h>

namespace zemok::win32 {

namespace {

class Win32CopySource : public CopySource {
  public:
    explicit Win32CopySource(INT handle) : handle(handle) {}
    ~Win32CopySource() override { LZClose(handle); }
    Win32CopySource(const Win32CopySource&) = delete;
    Win32CopySource& operator=(const Win32CopySource&) = delete;
    INT handle;
};

// LZOpenFile takes a writable name; the text is copied so the caller's stays untouched.
INT lzOpen(const std::string& name, WORD mode) {
    std::string copy = name;
    OFSTRUCT info{};
    return LZOpenFileA(copy.data(), &info, mode);
}

} // namespace

// LZOpenFile opens a compressed file for expansion and any other file as it is; a name without
// a directory is searched as OpenFile searches.
std::unique_ptr<CopySource> Win32ExpandingCopy::openSource(const std::string& name) {
    INT handle = lzOpen(name, OF_READ);
    if (handle < 0) return nullptr;
    return std::make_unique<Win32CopySource>(handle);
}

std::optional<std::string> Win32ExpandingCopy::createScratchFile(const std::string& directory) {
    char name[MAX_PATH];
    if (GetTempFileNameA(directory.c_str(), "ZMK", 0, name) == 0) return std::nullopt;
    return std::string(name);
}

long Win32ExpandingCopy::copyTo(CopySource& source, const std::string& target) {
    INT handle = lzOpen(target, OF_CREATE);
    if (handle < 0) return -1;
    LONG written = LZCopy(static_cast<Win32CopySource&>(source).handle, handle);
    LZClose(handle);
    return written < 0 ? -1 : static_cast<long>(written);
}

// Windows refuses to replace a read-only file; Wine would replace it, so it is refused here first.
bool Win32ExpandingCopy::replaceFile(const std::string& from, const std::string& to) {
    DWORD attributes = GetFileAttributesA(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace zemok::win32
