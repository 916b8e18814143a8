// The simulated desktop's DOS file system: drives, the current directory of each drive,
// path resolution, and the changes the DOS services make.
#include "platform/sim/SimDesktop.h"

#include "platform/sim/SimFullName.h"

namespace zemok::sim {

// There is no separate list of drives: one exists when its root is a directory.
bool SimDesktop::hasDrive(char letter) const { return isDirectory(std::string(1, asciiUpper(letter)) + ":\\"); }

char SimDesktop::currentDrive() const { return asciiUpper(currentDirectory.empty() ? 'C' : currentDirectory[0]); }

// The current drive's directory is in currentDirectory, the others in driveDirectories; a drive
// without an entry is at its root.
std::string SimDesktop::directoryOfDrive(char letter) const {
    letter = asciiUpper(letter);
    if (letter == currentDrive()) return currentDirectory;
    auto it = driveDirectories.find(letter);
    return it != driveDirectories.end() ? it->second : std::string(1, letter) + ":\\";
}

// Every name is made full as Windows makes it (SimFullName.h).
std::string SimDesktop::resolve(const std::string& name) const { return fold(fullNameAsWritten(name)); }

// Keeps the letter case as written, where resolve folds it into a key for lookups.
std::string SimDesktop::fullNameAsWritten(const std::string& name) const {
    return fullNameOf(name, currentDrive(), [this](char letter) { return directoryOfDrive(letter); }).text();
}

// "C:\A\B" gives "C:\A", "C:\A" gives "C:\" with its backslash kept, and a root gives an empty
// string.
std::string SimDesktop::parentDirectory(const std::string& path) {
    std::size_t at = path.rfind('\\');
    if (at == std::string::npos || path.size() <= 3) return "";
    return at == 2 ? path.substr(0, 3) : path.substr(0, at);
}

bool SimDesktop::enterDirectory(const std::string& fullPath) {
    if (!isDirectory(fullPath)) return false;
    // The old directory is stored under the old drive before currentDirectory changes, since
    // currentDrive() reads it. The erase afterwards then hits the new drive, so the current drive
    // has no second, stale entry.
    driveDirectories[currentDrive()] = currentDirectory;
    currentDirectory = fullPath; // as given, as the system keeps it; every lookup folds it
    driveDirectories.erase(currentDrive());
    return true;
}

bool SimDesktop::selectDrive(char letter) {
    if (!hasDrive(letter)) return false;
    if (asciiUpper(letter) == currentDrive()) return true;
    std::string target = directoryOfDrive(letter);
    // A remembered directory may have been removed since; the drive's root is used then.
    return enterDirectory(isDirectory(target) ? target : std::string(1, asciiUpper(letter)) + ":\\");
}

bool SimDesktop::removeFile(const std::string& fullPath) {
    ++fileChanges_;
    return files_.erase(fold(fullPath)) > 0;
}

bool SimDesktop::removeDirectory(const std::string& fullPath) {
    std::string key = fold(fullPath);
    if (!isDirectory(key) || key.size() <= 3 || !entriesOf(key).empty()) return false;
    // A directory that is current on its drive stays, even when another drive is selected. It is
    // folded here because enterDirectory keeps the case as given.
    if (fold(directoryOfDrive(key[0])) == key) return false;
    return directories_.erase(key) > 0;
}

void SimDesktop::moveFile(const std::string& from, const std::string& to) {
    ++fileChanges_;
    // Taking the node out first keeps the file's whole state and its address, and lets a move onto
    // the same name survive the erase below. That erase is needed because insert does not replace
    // an existing key.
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
    // Folded so that drivePresent finds it in any letter case.
    connections[SimDesktop::fold(local)] = remote;
}

} // namespace zemok::sim
