#include "platform/win32/Win32Files.h"

#include "platform/win32/Win32Paths.h"

#include <windows.h>

namespace zemok::win32 {

namespace {

class Win32InputFile : public InputFile {
  public:
    explicit Win32InputFile(HANDLE file) : file_(file) {}
    ~Win32InputFile() override { CloseHandle(file_); }
    Win32InputFile(const Win32InputFile&) = delete;
    Win32InputFile& operator=(const Win32InputFile&) = delete;

    long read(char* buffer, std::size_t size) override {
        DWORD got = 0;
        if (!ReadFile(file_, buffer, static_cast<DWORD>(size), &got, nullptr)) return -1;
        return static_cast<long>(got);
    }

    bool rewind() override { return SetFilePointer(file_, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER; }

  private:
    HANDLE file_;
};

bool isPlainFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

void Win32Files::findEntries(const std::string& pattern, unsigned,
                             const std::function<bool(const std::string&)>& visit) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!visit(entry.cFileName)) break;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

std::optional<std::string> Win32Files::existingFile(const std::string& path) {
    if (!isPlainFile(path)) return std::nullopt;
    std::string full = fullPathOf(path);
    return full.empty() ? path : full;
}

// Opening with read sharing only fails while another program holds the file open for writing.
bool Win32Files::canOpenShared(const std::string& name) {
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

std::unique_ptr<InputFile> Win32Files::openRead(const std::string& name) {
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32InputFile>(file);
}

namespace {

std::uint64_t fromHighLow(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

} // namespace

// The attributes of the directory entry: no handle is opened, which costs a small part of an
// open, a read and a close.
std::optional<FileStamp> Win32Files::fileStamp(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
    FileStamp stamp;
    stamp.size = fromHighLow(data.nFileSizeHigh, data.nFileSizeLow);
    stamp.lastWrite = fromHighLow(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    stamp.created = fromHighLow(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime);
    return stamp;
}

} // namespace zemok::win32
