#include "platform/win32/Win32ExpandingCopy.h"

#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32LateLibraries.h"

namespace zemok::win32 {

namespace {

class Win32CopySource : public CopySource {
  public:
    explicit Win32CopySource(INT handle) : handle(handle) {}
    ~Win32CopySource() override { expandCalls()->close(handle); } // loaded: it made the handle
    Win32CopySource(const Win32CopySource&) = delete;
    Win32CopySource& operator=(const Win32CopySource&) = delete;
    INT handle;
};

// The LZ services take the file handles of OpenFile, which are the system's file handles in an
// INT. The files are opened here rather than by LZOpenFile, whose OFSTRUCT holds only 128
// characters of a path.
INT asFileHandle(HANDLE file) { return static_cast<INT>(reinterpret_cast<INT_PTR>(file)); }

// Reading is shared as OpenFile's OF_READ shares it: other programs may read and write.
HANDLE openForReading(const std::string& path) {
    return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

// A compressed file is opened for expansion and any other file as it is (the core has already
// searched for a plain name).
std::unique_ptr<CopySource> Win32ExpandingCopy::openSource(const std::string& name) {
    const ExpandCalls* expand = expandCalls();
    if (!expand) return nullptr;
    HANDLE file = openForReading(name);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    INT handle = expand->init(asFileHandle(file));
    if (handle < 0) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<Win32CopySource>(handle);
}

std::optional<std::string> Win32ExpandingCopy::createScratchFile(const std::string& directory) {
    char name[MAX_PATH];
    if (GetTempFileNameA(directory.c_str(), "ZMK", 0, name) == 0) return std::nullopt;
    return std::string(name);
}

long Win32ExpandingCopy::copyTo(CopySource& source, const std::string& target) {
    HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    LONG written = calls_.lzCopy(static_cast<Win32CopySource&>(source).handle, asFileHandle(file));
    if (!CloseHandle(file)) written = -1; // the last data may be written only at the close
    return written < 0 ? -1 : static_cast<long>(written);
}

bool Win32ExpandingCopy::replaceFile(const std::string& from, const std::string& to) {
    return calls_.moveFileEx(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace zemok::win32
