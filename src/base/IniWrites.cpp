/*
 * Puts a read-only check in front of both kinds of profile write. Each write function works out
 * which file would be touched, looks at its attributes and returns false without calling the
 * profile service when the file is read-only. Otherwise the service's own result is passed on.
 */
#include "base/IniWrites.h"

#include "platform/WinApiValues.h"

namespace zemok {

namespace {

// The file a profile write goes to: a name without a directory lies in the Windows directory.
std::string profileFile(DosFiles& dos, const std::string& file) {
    // A drive colon alone counts as a directory: "C:X.INI" stays as it is, while "X.INI" is looked
    // for in the Windows directory.
    if (file.find_first_of("\\/:") != std::string::npos) return file;
    return dos.windowsDirectory() + "\\" + file;
}

} // namespace

bool isReadOnlyFile(DosFiles& dos, const std::string& name) {
    std::optional<unsigned> attributes = dos.fileAttributes(name);
    // A file that yields no attributes does not count as read-only, so the write still goes to the
    // service.
    return attributes && (*attributes & winapi::FILE_ATTRIBUTE_READONLY) &&
           !(*attributes & winapi::FILE_ATTRIBUTE_DIRECTORY);
}

bool writeWinIni(Platform& platform, const std::string& section, const std::optional<std::string>& key,
                 const std::optional<std::string>& value) {
    if (isReadOnlyFile(platform.dos, profileFile(platform.dos, "WIN.INI"))) return false;
    return platform.profiles.writeProfile(section, key, value);
}

bool writePrivateIni(Platform& platform, const std::string& file, const std::string& section,
                     const std::optional<std::string>& key, const std::optional<std::string>& value) {
    // The resolved path serves the check only; the service gets the name as the caller gave it.
    if (isReadOnlyFile(platform.dos, profileFile(platform.dos, file))) return false;
    return platform.profiles.writePrivate(file, section, key, value);
}

} // namespace zemok
