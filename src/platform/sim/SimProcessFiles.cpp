// The DOS file services and the expanding copy of a simulated program, on its desktop's files.
#include "platform/sim/SimProcess.h"

#include "platform/WinApiValues.h"

namespace zemok::sim {

namespace {

using namespace zemok::winapi;

// Either condition is enough to refuse: the attribute, which setAttributes can change, or the
// lock, which it leaves alone.
bool refusesWriting(const SimFile& file) {
    return (file.attributes & FILE_ATTRIBUTE_READONLY) || file.lockedForWriting;
}

// The source of a copy: what the expanding copy reads from it, taken when it was opened.
class SimCopySource : public CopySource {
  public:
    // Inside the initialisers both names mean the parameters, so the argument is moved into the
    // member.
    SimCopySource(std::string content, bool unreadable) : content(std::move(content)), unreadable(unreadable) {}
    std::string content;
    bool unreadable;
};

} // namespace

// --- DosFiles ---
char SimProcess::currentDrive() { return desktop_.currentDrive(); }

std::string SimProcess::currentDirectory() { return desktop_.currentDirectory; }

void SimProcess::selectDrive(char letter) { desktop_.selectDrive(letter); }

bool SimProcess::changeDirectory(const std::string& path) {
    return !path.empty() && desktop_.enterDirectory(desktop_.resolve(path));
}

bool SimProcess::makeDirectory(const std::string& path) {
    std::string full = desktop_.resolve(path);
    // A name already taken by a directory or a file is refused.
    if (path.empty() || desktop_.isDirectory(full) || desktop_.file(full)) return false;
    // One level is made per call: C:\A\B needs C:\A to exist.
    if (!desktop_.isDirectory(SimDesktop::parentDirectory(full))) return false;
    desktop_.addDirectory(full);
    return true;
}

bool SimProcess::removeDirectory(const std::string& path) {
    return !path.empty() && desktop_.removeDirectory(desktop_.resolve(path));
}

// Gives 0 or a Windows error code. The checks run from the outside in: a missing parent directory
// gives ERROR_PATH_NOT_FOUND, and only a name inside an existing one can give
// ERROR_FILE_NOT_FOUND.
int SimProcess::deleteFile(const std::string& name) {
    std::string full = desktop_.resolve(name);
    if (name.empty() || !desktop_.isDirectory(SimDesktop::parentDirectory(full))) return ERROR_PATH_NOT_FOUND;
    if (desktop_.isDirectory(full)) return ERROR_ACCESS_DENIED;
    SimFile* file = desktop_.file(full);
    if (!file) return ERROR_FILE_NOT_FOUND;
    if (refusesWriting(*file)) return ERROR_ACCESS_DENIED; // read-only, or held open by another program
    desktop_.removeFile(full);
    return 0;
}

bool SimProcess::setAttributes(const std::string& name, unsigned attributes) {
    std::string full = desktop_.resolve(name);
    if (desktop_.isDirectory(full)) return true; // directory attributes are not kept
    SimFile* file = desktop_.file(full);
    if (!file) return false;
    // The whole set is replaced, not merged. Passing the read-only bit makes deleteFile and copyTo
    // refuse the file; passing a set without it lifts that again.
    file->attributes = attributes;
    return true;
}

bool SimProcess::renameFile(const std::string& from, const std::string& to) {
    std::string source = desktop_.resolve(from), target = desktop_.resolve(to);
    // The source must be a file, not a directory, and both full paths must begin with the same
    // letter: C:\A.TXT cannot be renamed to D:\A.TXT.
    if (from.empty() || to.empty() || !desktop_.file(source) || source[0] != target[0]) return false;
    // An existing target is never overwritten here, unlike in replaceFile; renaming a file to its
    // own name fails for the same reason.
    if (desktop_.file(target) || desktop_.isDirectory(target)) return false;
    if (!desktop_.isDirectory(SimDesktop::parentDirectory(target))) return false;
    desktop_.moveFile(source, target);
    return true;
}

bool SimProcess::drivePresent(char letter) {
    // Connections are keyed by the upper-case local name, so 'd' has to become "D:" before the
    // lookup. A redirected letter counts as present even without a drive of the desktop.
    std::string local = SimDesktop::fold(std::string(1, letter) + ":");
    return desktop_.hasDrive(letter) || desktop_.network.connections.count(local) > 0;
}

std::string SimProcess::windowsDirectory() { return desktop_.windowsDirectory; }
std::string SimProcess::systemDirectory() { return desktop_.systemDirectory; }
std::string SimProcess::programDirectory() { return desktop_.programDirectory; }

// --- ExpandingCopy ---
std::unique_ptr<CopySource> SimProcess::openSource(const std::string& name) {
    std::string full = desktop_.resolve(name);
    SimFile* file = desktop_.file(full);
    if (name.empty() || !file) return nullptr;
    // The expanded content is taken when the file has one, otherwise its data as it stands. An
    // unreadable file still opens; the failure comes in copyTo.
    return std::make_unique<SimCopySource>(file->expanded.value_or(file->data), file->unreadable);
}

std::optional<std::string> SimProcess::createScratchFile(const std::string& directory) {
    std::string dir = desktop_.resolve(directory);
    if (!desktop_.isDirectory(dir)) return std::nullopt;
    std::string name;
    // The counter belongs to the desktop, so its programs share one sequence, and it advances on
    // every try. In C:\TEMP with the counter at 4 the first try is C:\TEMP\ZMK5.TMP, and ZMK6.TMP
    // follows if that is taken.
    do {
        name = dir + (dir.back() == '\\' ? "" : "\\") + "ZMK" + std::to_string(++desktop_.scratchFiles) + ".TMP";
    } while (desktop_.file(name) || desktop_.isDirectory(name));
    // The empty file is made at once, which reserves the name against the next call.
    desktop_.addFile(name, "");
    return name;
}

long SimProcess::copyTo(CopySource& source, const std::string& target) {
    // The cast is unchecked: the source must be one that openSource returned.
    auto& from = static_cast<SimCopySource&>(source);
    std::string full = desktop_.resolve(target);
    if (desktop_.isDirectory(full) || !desktop_.isDirectory(SimDesktop::parentDirectory(full))) return -1;
    SimFile* existing = desktop_.file(full);
    if (existing && refusesWriting(*existing)) return -1;
    // An unreadable source does not stop the copy here: the target is still created or emptied
    // below, and the result is -1.
    std::string written = from.unreadable ? std::string() : from.content;
    bool fails = from.unreadable || desktop_.failNextCopyAfter.has_value();
    // With the limit at 10 and 50 bytes of content, the target keeps the first 10 bytes and the
    // call gives -1. A limit above the size writes everything and still fails.
    if (desktop_.failNextCopyAfter) written.resize(std::min(written.size(), *desktop_.failNextCopyAfter));
    // The limit serves one copy. The refusals above return earlier and leave it set for the next
    // call.
    desktop_.failNextCopyAfter.reset();
    if (existing)
        existing->data = written;
    else
        desktop_.addFile(full, written);
    return fails ? -1 : static_cast<long>(written.size());
}

bool SimProcess::replaceFile(const std::string& from, const std::string& to) {
    std::string source = desktop_.resolve(from), target = desktop_.resolve(to);
    if (!desktop_.file(source) || desktop_.isDirectory(target)) return false;
    // A missing target is fine; an existing one is replaced unless it refuses writing.
    if (SimFile* existing = desktop_.file(target); existing && refusesWriting(*existing)) return false;
    desktop_.moveFile(source, target);
    return true;
}

} // namespace zemok::sim
