#include "platform/win32/Win32Files.h"

#include "platform/win32/Win32Paths.h"

#include <windows.h>

#include <algorithm>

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

    // Asked of the handle, not of the name: under Wine one fstat each, where a look-up by name
    // converts the name and walks its path. (GetFileInformationByHandle would ask the volume too.)
    std::optional<OpenFileStamp> openStamp() override {
        FILE_BASIC_INFO basic;
        FILE_STANDARD_INFO standard;
        if (!GetFileInformationByHandleEx(file_, FileBasicInfo, &basic, sizeof basic) ||
            !GetFileInformationByHandleEx(file_, FileStandardInfo, &standard, sizeof standard))
            return std::nullopt;
        OpenFileStamp stamp;
        stamp.size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
        stamp.lastWrite = static_cast<std::uint64_t>(basic.LastWriteTime.QuadPart);
        stamp.lastChange = static_cast<std::uint64_t>(basic.ChangeTime.QuadPart);
        stamp.named = standard.NumberOfLinks > 0 && !standard.DeletePending;
        return stamp;
    }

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

// The path as the directory entries spell it (their letter case), each part taken from a
// search for it; the name itself when it is not a full path from a drive's root or a part of it
// is not found.
std::string spelledAsOnDisk(const std::string& name) {
    if (name.size() < 4 || name[1] != ':' || name[2] != '\\') return name;
    std::string spelled = name.substr(0, 3);
    for (std::size_t start = 3; start < name.size();) {
        std::size_t end = std::min(name.find('\\', start), name.size());
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find_first_of("*?") != std::string::npos) return name;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((spelled + part).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return name;
        FindClose(search);
        spelled += found.cFileName;
        if (end < name.size()) spelled += '\\';
        start = end + 1;
    }
    return spelled;
}

std::optional<FileStamp> stampOf(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
    FileStamp stamp;
    stamp.size = fromHighLow(data.nFileSizeHigh, data.nFileSizeLow);
    stamp.lastWrite = fromHighLow(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    stamp.created = fromHighLow(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime);
    return stamp;
}

} // namespace

// The attributes of the directory entry: no handle is opened, which costs a small part of an
// open, a read and a close. The name is looked up as the directory entries spell it: under
// Wine a name in another letter case (the command line upper-cases the script's) is found by
// reading each directory on the way, many times the cost of the lookup, at every jump. The
// spelling is asked for again when it no longer finds a file, which may have been replaced by
// one spelled otherwise.
std::optional<FileStamp> Win32Files::fileStamp(const std::string& name) {
    if (name != stampedName_) {
        stampedName_ = name;
        spelledName_ = spelledAsOnDisk(name);
    }
    if (auto stamp = stampOf(spelledName_)) return stamp;
    spelledName_ = spelledAsOnDisk(name);
    return stampOf(spelledName_);
}

} // namespace zemok::win32
