#include "platform/sim/SimFullName.h"

#include "platform/AsciiCase.h"

namespace zemok::sim {

namespace {

bool isSeparator(char ch) { return ch == '\\' || ch == '/'; }

bool isDriveLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// The parts of `path` between separators, empty ones dropped.
std::vector<std::string> splitParts(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char ch : path) {
        if (!isSeparator(ch)) {
            part += ch;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// "." and ".." are the current and the parent directory. Any other part ending in one dot loses
// it ("NAME." is "NAME"); the last part loses every trailing dot and blank, so ".. " and "..."
// at the end are nothing at all.
std::string trimmed(std::string part, bool last) {
    if (part == "." || part == "..") return part;
    if (last) {
        while (!part.empty() && (part.back() == '.' || part.back() == ' '))
            part.pop_back();
    } else if (part.size() >= 2 && part.back() == '.' && part[part.size() - 2] != '.') {
        part.pop_back();
    }
    return part;
}

void appendParts(std::vector<std::string>& parts, const std::string& path, bool endsName) {
    std::vector<std::string> pieces = splitParts(path);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string part = trimmed(pieces[i], endsName && i + 1 == pieces.size());
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
}

// "\\SERVER\SHARE\rest": the server and share are the root, never climbed above.
FullName networkName(const std::string& path) {
    std::vector<std::string> pieces = splitParts(path);
    FullName full;
    full.drive = 0;
    full.share = "\\";
    for (std::size_t i = 0; i < pieces.size() && i < 2; ++i)
        full.share += "\\" + pieces[i];
    std::string rest;
    for (std::size_t i = 2; i < pieces.size(); ++i)
        rest += "\\" + pieces[i];
    appendParts(full.parts, rest, true);
    return full;
}

} // namespace

std::string FullName::text() const {
    std::string full = drive ? std::string(1, drive) + ":" : share;
    if (parts.empty()) return full + "\\";
    for (const std::string& part : parts)
        full += "\\" + part;
    return full;
}

FullName fullNameOf(const std::string& name, char currentDrive,
                    const std::function<std::string(char)>& currentDirectoryOf) {
    std::string path = name.substr(0, name.find('\0'));
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return networkName(path);
    FullName full;
    std::string base = currentDirectoryOf(asciiUpper(currentDrive));
    full.drive = base.empty() ? asciiUpper(currentDrive) : base[0];
    if (path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0])) {
        full.drive = path[0];
        path.erase(0, 2);
        if (path.empty() || !isSeparator(path[0])) {
            base = currentDirectoryOf(asciiUpper(full.drive));
            if (!base.empty()) full.drive = base[0]; // the drive's directory as it was entered
        }
    }
    if (path.empty() || !isSeparator(path[0])) appendParts(full.parts, base.size() > 2 ? base.substr(2) : "", false);
    appendParts(full.parts, path, true);
    return full;
}

} // namespace zemok::sim
