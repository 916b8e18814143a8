// WIN.INI and the writes of private INI files through the profile services.
#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32System.h"

namespace zemok::win32 {

namespace {

// Keeps an absent text (null) apart from an empty one: to the profile calls a null key deletes the
// whole section and a null value deletes the key, while "" writes an empty value. The pointer
// lives only as long as the optional passed in.
const char* orNull(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

} // namespace

std::string Win32Profiles::readProfile(const std::string& section, const std::string& key,
                                       const std::string& defaultValue) {
    char buffer[winIniValueLimit + 1];
    DWORD n = GetProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer, sizeof buffer);
    // n leaves out the terminating null; a longer value arrives cut to winIniValueLimit
    // characters.
    return std::string(buffer, n);
}

bool Win32Profiles::writeProfile(const std::string& section, const std::optional<std::string>& key,
                                 const std::optional<std::string>& value) {
    return calls_.writeProfileString(section.c_str(), orNull(key), orNull(value)) != 0;
}

bool Win32Profiles::writePrivate(const std::string& file, const std::string& section,
                                 const std::optional<std::string>& key, const std::optional<std::string>& value) {
    return calls_.writePrivateProfileString(section.c_str(), orNull(key), orNull(value), file.c_str()) != 0;
}

} // namespace zemok::win32
