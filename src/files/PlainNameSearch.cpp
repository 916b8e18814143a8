/*
 * Collects the candidate directories in search order, the PATH entries last, and tries the name in
 * each until a file exists. PATH is read afresh from the environment on each search.
 */
#include "files/PlainNameSearch.h"

namespace zemok {

namespace {

bool isPathEntry(const std::string& entry) {
    if (entry.size() < 5 || entry[4] != '=') return false;
    // Clearing bit 0x20 folds lower case to upper, so "Path=" matches as well.
    for (std::size_t i = 0; i < 4; ++i)
        if ((entry[i] & ~0x20) != "PATH"[i]) return false;
    return true;
}

// PATH as the environment holds it, whole: the search never works from a cut copy of it.
std::string pathValue(Environment& environment) {
    for (const std::string& entry : environment.environmentStrings())
        if (isPathEntry(entry)) return entry.substr(5);
    return "";
}

std::string joined(const std::string& directory, const std::string& name) {
    // The directory must not be empty, or back() is undefined; searchPlainName skips empty places
    // before calling this.
    char last = directory.back();
    return directory + (last == '\\' || last == '/' || last == ':' ? "" : "\\") + name;
}

} // namespace

std::vector<std::string> pathDirectories(const std::string& value) {
    std::vector<std::string> directories;
    // "C:\A;;D:\B" gives two directories, as the empty middle entry has to equal to from. After
    // the last entry, from becomes size + 1 and ends the loop.
    for (std::size_t from = 0; from <= value.size();) {
        std::size_t to = value.find(';', from);
        if (to == std::string::npos) to = value.size();
        if (to > from) directories.push_back(value.substr(from, to - from));
        from = to + 1;
    }
    return directories;
}

std::optional<std::string> searchPlainName(Platform& platform, const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::vector<std::string> places = {platform.dos.currentDirectory(), platform.dos.windowsDirectory(),
                                       platform.dos.systemDirectory(), platform.dos.programDirectory()};
    for (std::string& directory : pathDirectories(pathValue(platform.environment)))
        places.push_back(std::move(directory));
    for (const std::string& place : places)
        if (!place.empty())
            if (auto found = platform.files.existingFile(joined(place, name))) return found;
    return std::nullopt;
}

} // namespace zemok
