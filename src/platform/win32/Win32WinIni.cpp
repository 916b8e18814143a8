// Win32 backend: the key list of a WIN.INI section, which the file, network and printer commands
// search, and the flush of WIN.INI's cache.
#include "platform/win32/Win32System.h"

#include <windows.h>

#include <vector>

namespace zemok::win32 {

std::string Win32Profiles::winIniKeyList(const std::string& section, const std::string& defaultValue,
                                         std::size_t bufferSize) {
    std::vector<char> buffer(bufferSize + 1, '\0');
    DWORD n = GetProfileStringA(section.c_str(), nullptr, defaultValue.c_str(), buffer.data(),
                                static_cast<DWORD>(bufferSize));
    return std::string(buffer.data(), n);
}

void Win32Profiles::flushWinIni() { WriteProfileStringA(nullptr, nullptr, nullptr); }

} // namespace zemok::win32
