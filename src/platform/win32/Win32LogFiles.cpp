#include "platform/win32/Win32LogFiles.h"

#include <windows.h>

namespace zemok::win32 {

namespace {

// Opened with FILE_APPEND_DATA, so every write lands at the end of the file, also when another
// copy of the program appends to the same log at the same time.
class Win32AppendFile : public AppendFile {
  public:
    explicit Win32AppendFile(HANDLE file) : file_(file) {}
    ~Win32AppendFile() override { CloseHandle(file_); }
    Win32AppendFile(const Win32AppendFile&) = delete;
    Win32AppendFile& operator=(const Win32AppendFile&) = delete;

    bool appendLine(const std::string& text) override {
        std::string line = text + "\r\n";
        DWORD written = 0;
        return WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
               written == line.size();
    }

  private:
    HANDLE file_;
};

} // namespace

std::unique_ptr<AppendFile> Win32LogFiles::openForAppend(const std::string& name) {
    HANDLE file = CreateFileA(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32AppendFile>(file);
}

} // namespace zemok::win32
