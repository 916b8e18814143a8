// Win32 backend: the WIN.INI services the file and network commands use.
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

bool Win32Profiles::writeProfile(const std::string& section, const std::optional<std::string>& key,
                                 const std::optional<std::string>& value) {
    return WriteProfileStringA(section.c_str(), key ? key->c_str() : nullptr, value ? value->c_str() : nullptr) != 0;
}

} // namespace zemok::win32
