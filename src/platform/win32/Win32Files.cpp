#include "platform/win32/Win32Files.h"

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

  private:
    HANDLE file_;
};

bool isPlainFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string joined(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    char last = directory.back();
    return directory + (last == '\\' || last == '/' ? "" : "\\") + name;
}

std::string fullPathOf(const std::string& path) {
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return n > 0 && n < sizeof full ? std::string(full, n) : path;
}

// The places a plain name is looked for, in order: the current directory, the Windows
// directory, the system directory, the program's directory, then PATH.
std::vector<std::string> searchPlaces() {
    std::vector<std::string> places;
    char buffer[MAX_PATH];
    if (DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer); n > 0 && n < sizeof buffer)
        places.emplace_back(buffer, n);
    if (UINT n = GetWindowsDirectoryA(buffer, sizeof buffer); n > 0 && n < sizeof buffer)
        places.emplace_back(buffer, n);
    if (UINT n = GetSystemDirectoryA(buffer, sizeof buffer); n > 0 && n < sizeof buffer) places.emplace_back(buffer, n);
    if (DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer); n > 0 && n < sizeof buffer) {
        std::string program(buffer, n);
        places.push_back(program.substr(0, program.find_last_of("\\/")));
    }
    char path[4096];
    DWORD n = GetEnvironmentVariableA("PATH", path, sizeof path);
    std::string list = n > 0 && n < sizeof path ? std::string(path, n) : std::string();
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = list.find(';', from);
        if (to == std::string::npos) to = list.size();
        if (to > from) places.push_back(list.substr(from, to - from));
        from = to + 1;
    }
    return places;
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

std::optional<std::string> Win32Files::searchPath(const std::string& name) {
    for (const std::string& place : searchPlaces()) {
        std::string candidate = joined(place, name);
        if (isPlainFile(candidate)) return fullPathOf(candidate);
    }
    return std::nullopt;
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

std::string Win32Files::currentDirectory() {
    char buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

} // namespace zemok::win32
