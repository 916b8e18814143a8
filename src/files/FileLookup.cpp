/*
 * Resolves a name by one of two routes: a name with a backslash or wildcard goes to a directory
 * search, another to the search through the standard directories and PATH. An empty name fails
 * before either route.
 */
#include "files/FileLookup.h"

#include "files/PlainNameSearch.h"

namespace zemok {

namespace {

FoundFile searchDirectory(FileSystem& files, const ShortString& pattern) {
    ShortString entry;
    files.findEntries(pattern.str(), anyFileAttribute, [&](const std::string& name) {
        if (name == "." || name == "..") return true;
        entry = ShortString(name);
        return false;
    });
    if (entry.empty()) return {};
    std::size_t lastBackslash = pattern.str().rfind('\\');
    if (lastBackslash == std::string::npos) return {true, entry};
    // Entries come without their directory, so for "C:\DOS\*.COM" the part "C:\DOS\" is put back
    // in front.
    return {true, pattern.substr(0, lastBackslash + 1) + entry};
}

} // namespace

FoundFile locateFile(Platform& platform, const ShortString& name) {
    if (name.empty()) return {};
    ShortString pattern = name;
    if (pattern.back() == '\\') pattern += "*.*";
    if (pattern.str().find_first_of("*\\?") != std::string::npos) return searchDirectory(platform.files, pattern);
    if (auto path = searchPlainName(platform, pattern.str())) return {true, ShortString(*path)};
    return {};
}

} // namespace zemok
