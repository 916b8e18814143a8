// The simulated desktop's DOS file system: drives, the current directory of each drive,
// path resolution, and the changes the DOS services make.
#include "platform/sim/SimDesktop.h"

#include "platform/sim/SimText.h"

#include <vector>

namespace zemok::sim {

namespace {

// Appends the components of a path to parts, dropping empty ones and ".", so doubled, leading and
// trailing backslashes vanish. A ".." removes the last component already in parts, even one put
// there by an earlier call, and does nothing at the root.
void appendComponents(std::vector<std::string>& parts, const std::string& path) {
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t to = path.find('\\', from);
        if (to == std::string::npos) to = path.size();
        std::string part = path.substr(from, to - from);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        from = to + 1;
    }
}

} // namespace

bool SimDesktop::hasDrive(char letter) const { return isDirectory(std::string(1, asciiUpper(letter)) + ":\\"); }

char SimDesktop::currentDrive() const { return asciiUpper(currentDirectory.empty() ? 'C' : currentDirectory[0]); }

// The current drive's directory is in currentDirectory; driveDirectories holds those of drives
// left earlier, and a drive without an entry is at its root.
std::string SimDesktop::directoryOfDrive(char letter) const {
    letter = asciiUpper(letter);
    if (letter == currentDrive()) return fold(currentDirectory);
    auto it = driveDirectories.find(letter);
    return it != driveDirectories.end() ? it->second : std::string(1, letter) + ":\\";
}

namespace {

// "\\SERVER\SHARE" and what lies under it, "." and ".." resolved below the share.
std::string resolveNetworkName(const std::string& path) {
    // The search starts at 2 to skip the leading backslashes. For \\SRV\SHARE\A\..\B, server is 5
    // and share is 11, and the result is \\SRV\SHARE\B; a name with nothing after the share comes
    // back unchanged.
    std::size_t server = path.find('\\', 2);
    std::size_t share = server == std::string::npos ? std::string::npos : path.find('\\', server + 1);
    if (share == std::string::npos) return path;
    std::vector<std::string> parts;
    appendComponents(parts, path.substr(share + 1));
    std::string full = path.substr(0, share);
    for (const std::string& part : parts)
        full += "\\" + part;
    return full;
}

} // namespace

// A name ends at its first NUL, as the system's zero-terminated calls take it.
std::string SimDesktop::resolve(const std::string& name) const {
    // With C:\WIN\SYSTEM current, "..\A.TXT" gives C:\WIN\A.TXT. An empty name gives the current
    // directory, so callers have to test for it themselves.
    std::string path = fold(zeroTerminated(name));
    if (path.compare(0, 2, "\\\\") == 0) return resolveNetworkName(path);
    std::string base = fold(currentDirectory);
    if (path.size() >= 2 && path[1] == ':') {
        base = directoryOfDrive(path[0]);
        // Cutting base to the drive alone makes the name start at the root: with D: at D:\DATA,
        // "D:A.TXT" gives D:\DATA\A.TXT but "D:\A.TXT" gives D:\A.TXT.
        if (path.size() > 2 && path[2] == '\\') base = path.substr(0, 2);
        path = path.substr(2);
    } else if (!path.empty() && path[0] == '\\') {
        base = base.substr(0, 2);
    }
    std::vector<std::string> parts;
    appendComponents(parts, base.size() > 2 ? base.substr(3) : "");
    appendComponents(parts, path);
    std::string full = base.substr(0, 2) + "\\";
    for (std::size_t i = 0; i < parts.size(); ++i)
        full += (i ? "\\" : "") + parts[i];
    return full;
}

// "C:\A\B" gives "C:\A" and "C:\A" gives "C:\", which keeps its backslash; a root gives an empty
// string.
std::string SimDesktop::parentDirectory(const std::string& path) {
    std::size_t at = path.rfind('\\');
    if (at == std::string::npos || path.size() <= 3) return "";
    return at == 2 ? path.substr(0, 3) : path.substr(0, at);
}

bool SimDesktop::enterDirectory(const std::string& fullPath) {
    if (!isDirectory(fullPath)) return false;
    // Must come before currentDirectory changes, because currentDrive() is read from it;
    // afterwards the old directory would be filed under the new drive's letter.
    driveDirectories[currentDrive()] = fold(currentDirectory);
    currentDirectory = fold(fullPath);
    driveDirectories.erase(currentDrive());
    return true;
}

bool SimDesktop::selectDrive(char letter) {
    if (!hasDrive(letter)) return false;
    if (asciiUpper(letter) == currentDrive()) return true;
    std::string target = directoryOfDrive(letter);
    // A remembered directory that no longer exists is replaced by the drive's root.
    return enterDirectory(isDirectory(target) ? target : std::string(1, asciiUpper(letter)) + ":\\");
}

bool SimDesktop::removeFile(const std::string& fullPath) { return files_.erase(fold(fullPath)) > 0; }

bool SimDesktop::removeDirectory(const std::string& fullPath) {
    std::string key = fold(fullPath);
    // A root, at most three characters long, is never removed, nor is a directory that still has
    // entries.
    if (!isDirectory(key) || key.size() <= 3 || !entriesOf(key).empty()) return false;
    if (directoryOfDrive(key[0]) == key) return false;
    return directories_.erase(key) > 0;
}

void SimDesktop::moveFile(const std::string& from, const std::string& to) {
    // Moving the map node carries the whole SimFile along, attributes included. Taking it out
    // first lets a file be moved onto its own name; the target is then erased because insert would
    // not replace an existing entry.
    auto node = files_.extract(fold(from));
    if (node.empty()) return;
    files_.erase(fold(to));
    node.key() = fold(to);
    files_.insert(std::move(node));
}

void SimNetwork::addShare(const std::string& remote, const std::string& password) {
    shares[SimDesktop::fold(remote)] = password;
}

void SimNetwork::connect(const std::string& local, const std::string& remote) {
    connections[SimDesktop::fold(local)] = remote;
}

} // namespace zemok::sim
