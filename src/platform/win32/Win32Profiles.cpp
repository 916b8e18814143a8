// WIN.INI and the writes of private INI files through the profile services.
#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32System.h"

namespace zemok::win32 {

namespace {

const char* orNull(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

std::string windowsDirectoryText() {
    char buffer[MAX_PATH];
    UINT n = GetWindowsDirectoryA(buffer, sizeof buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

// The file a profile write goes to: a name without a directory lies in the Windows directory.
std::string profileFile(const std::string& file) {
    if (file.find_first_of("\\/") != std::string::npos) return file;
    return windowsDirectoryText() + "\\" + file;
}

// Windows refuses to write an INI file marked read-only; Wine run as root would rewrite it, so the
// write is refused here first.
bool isReadOnly(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

std::string Win32Profiles::readProfile(const std::string& section, const std::string& key,
                                       const std::string& defaultValue) {
    char buffer[1024];
    DWORD n = GetProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer, sizeof buffer);
    return std::string(buffer, n);
}

bool Win32Profiles::writeProfile(const std::string& section, const std::optional<std::string>& key,
                                 const std::optional<std::string>& value) {
    if (isReadOnly(profileFile("win.ini"))) return false;
    return calls_.writeProfileString(section.c_str(), orNull(key), orNull(value)) != 0;
}

bool Win32Profiles::writePrivate(const std::string& file, const std::string& section,
                                 const std::optional<std::string>& key, const std::optional<std::string>& value) {
    if (isReadOnly(profileFile(file))) return false;
    return calls_.writePrivateProfileString(section.c_str(), orNull(key), orNull(value), file.c_str()) != 0;
}

} // namespace zemok::win32
