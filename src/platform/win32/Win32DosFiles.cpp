#include "platform/win32/Win32DosFiles.h"

#include "platform/AsciiCase.h"
#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32Paths.h"

namespace zemok::win32 {

namespace {

// Win32 keeps one current directory; the current directory of every other drive lives in the
// environment variable "=X:", where the path functions look for it (as the C run-time keeps it).
void rememberDriveDirectory() {
    std::string current = currentDirectoryText();
    if (current.size() < 2 || current[1] != ':') return;
    char name[] = {'=', asciiUpper(current[0]), ':', '\0'};
    SetEnvironmentVariableA(name, current.c_str());
}

} // namespace

char Win32DosFiles::currentDrive() {
    std::string current = currentDirectoryText();
    return current.empty() ? '\0' : asciiUpper(current[0]);
}

std::string Win32DosFiles::currentDirectory() { return currentDirectoryText(); }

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

std::optional<unsigned> Win32DosFiles::fileAttributes(const std::string& name) {
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return static_cast<unsigned>(attributes);
}

bool Win32DosFiles::renameFile(const std::string& from, const std::string& to) {
    return calls_.moveFileEx(from.c_str(), to.c_str(), 0) != 0;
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

std::string Win32DosFiles::systemDirectory() {
    char buffer[MAX_PATH];
    UINT n = GetSystemDirectoryA(buffer, sizeof buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

// The module's name may be longer than MAX_PATH; the buffer grows until it holds it whole.
std::string Win32DosFiles::programDirectory() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return "";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        if (path.size() >= 32768) return "";
        path.resize(path.size() * 2);
    }
    std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace zemok::win32
