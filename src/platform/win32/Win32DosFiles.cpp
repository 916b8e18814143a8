#include "platform/win32/Win32DosFiles.h"

#include "platform/win32/Win32Calls.h"

namespace zemok::win32 {

namespace {

char upperLetter(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::string currentDirectoryText() {
    char buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

// Win32 keeps one current directory; the current directory of every other drive lives in the
// environment variable "=X:", where the path functions look for it (as the C run-time keeps it).
void rememberDriveDirectory() {
    std::string current = currentDirectoryText();
    if (current.size() < 2 || current[1] != ':') return;
    char name[] = {'=', upperLetter(current[0]), ':', '\0'};
    SetEnvironmentVariableA(name, current.c_str());
}

std::string fullPathOf(const std::string& path) {
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return n > 0 && n < sizeof full ? std::string(full, n) : std::string();
}

// "C:" for a drive path, "\\server\share" for a network path.
std::string rootOf(const std::string& full) {
    if (full.size() >= 2 && full[1] == ':') return full.substr(0, 2);
    std::size_t share = full.find('\\', 2);
    std::size_t end = share == std::string::npos ? std::string::npos : full.find('\\', share + 1);
    return full.substr(0, end);
}

} // namespace

char Win32DosFiles::currentDrive() {
    std::string current = currentDirectoryText();
    return current.empty() ? '\0' : upperLetter(current[0]);
}

// "X:" resolves to the drive's own current directory; a directory that has gone leaves its root.
void Win32DosFiles::selectDrive(char letter) {
    rememberDriveDirectory();
    char drive[] = {letter, ':', '\0'};
    char root[] = {letter, ':', '\\', '\0'};
    if (SetCurrentDirectoryA(drive) || SetCurrentDirectoryA(root)) rememberDriveDirectory();
}

bool Win32DosFiles::changeDirectory(const std::string& path) {
    rememberDriveDirectory();
    if (!SetCurrentDirectoryA(path.c_str())) return false;
    rememberDriveDirectory();
    return true;
}

bool Win32DosFiles::makeDirectory(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

bool Win32DosFiles::removeDirectory(const std::string& path) { return RemoveDirectoryA(path.c_str()) != 0; }

int Win32DosFiles::deleteFile(const std::string& name) {
    if (DeleteFileA(name.c_str())) return 0;
    return static_cast<int>(GetLastError());
}

bool Win32DosFiles::setAttributes(const std::string& name, unsigned attributes) {
    return SetFileAttributesA(name.c_str(), attributes) != 0;
}

// The DOS rename service moves within one drive only: another drive is refused before the move,
// also where the drives share one file system underneath.
bool Win32DosFiles::renameFile(const std::string& from, const std::string& to) {
    std::string source = fullPathOf(from), target = fullPathOf(to);
    if (source.empty() || target.empty()) return false;
    if (lstrcmpiA(rootOf(source).c_str(), rootOf(target).c_str()) != 0) return false;
    return calls_.moveFileEx(source.c_str(), target.c_str(), 0) != 0;
}

bool Win32DosFiles::drivePresent(char letter) {
    char root[] = {letter, ':', '\\', '\0'};
    UINT type = GetDriveTypeA(root);
    return type != DRIVE_UNKNOWN && type != DRIVE_NO_ROOT_DIR;
}

std::string Win32DosFiles::windowsDirectory() {
    char buffer[MAX_PATH];
    UINT n = GetWindowsDirectoryA(buffer, sizeof buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

} // namespace zemok::win32
