/*
 * Reduces a name to its drive or network share in upper case, so that roots can be compared as
 * plain strings.
 */
#include "files/PathRoot.h"

#include "platform/AsciiCase.h"

namespace zemok {

namespace {

bool isSeparator(char ch) { return ch == '\\' || ch == '/'; }

std::size_t nextSeparator(const std::string& name, std::size_t from) {
    while (from < name.size() && !isSeparator(name[from]))
        ++from;
    return from;
}

// "\\server\share" of a network name, separators written as "\".
std::string shareOf(const std::string& name) {
    std::size_t server = nextSeparator(name, 2);
    // For "//srv/pub/a.txt" server is 5 and share is 9, giving "\\SRV\PUB". Without a share, the
    // index may pass the end by one, which substr accepts as a length.
    std::size_t share = nextSeparator(name, server + 1);
    std::string root = name.substr(0, share);
    for (char& ch : root)
        if (ch == '/') ch = '\\';
    return asciiUpper(root);
}

} // namespace

std::string pathRoot(const std::string& name, const std::string& currentDirectory) {
    if (name.size() >= 2 && name[1] == ':') return asciiUpper(name.substr(0, 2));
    if (name.size() >= 2 && isSeparator(name[0]) && isSeparator(name[1])) return shareOf(name);
    if (currentDirectory.empty() || currentDirectory == name) return "";
    // The empty second argument limits the recursion to one step; a current directory without a
    // root gives "".
    return pathRoot(currentDirectory, "");
}

bool sameRoot(const std::string& a, const std::string& b, const std::string& currentDirectory) {
    return pathRoot(a, currentDirectory) == pathRoot(b, currentDirectory);
}

} // namespace zemok
