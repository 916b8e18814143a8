// The DOS file services and the expanding copy of a simulated program, on its desktop's files.
#include "platform/sim/SimDosFiles.h"

#include "platform/WinApiValues.h"
#include "platform/sim/SimExpand.h"
#include "platform/sim/SimOpenFiles.h"
#include "platform/sim/SimText.h"

namespace zemok::sim {

namespace {

using namespace zemok::winapi;

// Covers the attribute and another program's write lock; holders within this desktop are counted
// separately, in heldOpen.
bool refusesWriting(const SimFile& file) {
    return (file.attributes & FILE_ATTRIBUTE_READONLY) || file.lockedForWriting;
}

// A name as the system's call takes it: up to its first NUL byte.
bool noName(const std::string& name) { return zeroTerminated(name).empty(); }

// A file held open by a program of this desktop cannot be deleted, replaced or renamed.
bool heldOpen(const SimFile* file) { return file && file->openHolders > 0; }

// The source of a copy, held open until the copy is done: what the expanding copy reads from it,
// taken when it was opened.
class SimCopySource : public CopySource {
  public:
    // Content already given in expanded form wins; otherwise it is worked out from the data.
    // Content and unreadable flag are copies, so copyTo does not go back to the source's SimFile.
    SimCopySource(SimDesktop& desktop, const std::string& fullPath, const SimFile& file)
        : hold(desktop, fullPath), content(file.expanded.value_or(expandedContent(file.data))),
          unreadable(file.unreadable) {}
    SimFileHold hold;
    std::string content;
    bool unreadable;
};

} // namespace

// --- DosFiles ---
char SimDosFiles::currentDrive() { return desktop_.currentDrive(); }

std::string SimDosFiles::currentDirectory() { return desktop_.currentDirectory; }

// The result is dropped: a caller learns whether the drive changed by asking currentDrive().
void SimDosFiles::selectDrive(char letter) { desktop_.selectDrive(letter); }

bool SimDosFiles::changeDirectory(const std::string& path) {
    if (desktop_.faults.fire(SeamCall::changeDirectory)) return false;
    // Takes the name as written rather than resolved, because the current directory keeps its
    // letter case.
    return !noName(path) && desktop_.enterDirectory(desktop_.fullNameAsWritten(path));
}

bool SimDosFiles::makeDirectory(const std::string& path) {
    std::string full = desktop_.resolve(path);
    if (desktop_.faults.fire(SeamCall::makeDirectory)) return false;
    if (noName(path) || desktop_.isDirectory(full) || desktop_.file(full)) return false;
    // One level is made per call: "C:\A\B" fails while "C:\A" does not exist.
    if (!desktop_.isDirectory(SimDesktop::parentDirectory(full))) return false;
    desktop_.addDirectory(full);
    return true;
}

bool SimDosFiles::removeDirectory(const std::string& path) {
    if (desktop_.faults.fire(SeamCall::removeDirectory)) return false;
    // The desktop refuses roots, directories with entries and any drive's current directory.
    return !noName(path) && desktop_.removeDirectory(desktop_.resolve(path));
}

// Returns 0 or a DOS error code, and the order of the tests decides which: a missing directory is
// reported before a missing file, and a hold before the read-only attribute.
int SimDosFiles::deleteFile(const std::string& name) {
    std::string full = desktop_.resolve(name);
    if (desktop_.faults.fire(SeamCall::deleteFile)) return ERROR_SHARING_VIOLATION;
    if (noName(name) || !desktop_.isDirectory(SimDesktop::parentDirectory(full))) return ERROR_PATH_NOT_FOUND;
    if (desktop_.isDirectory(full)) return ERROR_ACCESS_DENIED;
    SimFile* file = desktop_.file(full);
    if (!file) return ERROR_FILE_NOT_FOUND;
    if (heldOpen(file)) return ERROR_SHARING_VIOLATION;
    if (refusesWriting(*file)) return ERROR_ACCESS_DENIED; // read-only, or held open by another program
    desktop_.removeFile(full);
    return 0;
}

bool SimDosFiles::setAttributes(const std::string& name, unsigned attributes) {
    if (desktop_.faults.fire(SeamCall::setAttributes)) return false;
    std::string full = desktop_.resolve(name);
    if (desktop_.isDirectory(full)) return true; // directory attributes are not kept
    SimFile* file = desktop_.file(full);
    if (!file) return false;
    // The whole set is replaced, so a caller that wants to change one bit must read the others
    // first.
    file->attributes = attributes;
    return true;
}

// A directory answers with the directory bit alone; no value means there is no such file.
std::optional<unsigned> SimDosFiles::fileAttributes(const std::string& name) {
    std::string full = desktop_.resolve(name);
    if (desktop_.isDirectory(full)) return FILE_ATTRIBUTE_DIRECTORY;
    SimFile* file = desktop_.file(full);
    if (noName(name) || !file) return std::nullopt;
    return file->attributes;
}

// Unlike replaceFile it does not overwrite: an existing target, even the source's own name, makes
// it fail. A read-only source can be renamed, one held open cannot.
bool SimDosFiles::renameFile(const std::string& from, const std::string& to) {
    if (desktop_.faults.fire(SeamCall::renameFile)) return false;
    std::string source = desktop_.resolve(from), target = desktop_.resolve(to);
    if (noName(from) || noName(to) || !desktop_.file(source)) return false;
    if (heldOpen(desktop_.file(source))) return false;
    if (desktop_.file(target) || desktop_.isDirectory(target)) return false;
    if (!desktop_.isDirectory(SimDesktop::parentDirectory(target))) return false;
    desktop_.moveFile(source, target);
    return true;
}

bool SimDosFiles::drivePresent(char letter) {
    std::string local = SimDesktop::fold(std::string(1, letter) + ":");
    // A connected network drive counts even when the desktop has no root directory for it.
    return desktop_.hasDrive(letter) || desktop_.network.connections.count(local) > 0;
}

std::string SimDosFiles::windowsDirectory() { return desktop_.windowsDirectory; }
std::string SimDosFiles::systemDirectory() { return desktop_.systemDirectory; }
std::string SimDosFiles::programDirectory() { return desktop_.programDirectory; }

// --- ExpandingCopy ---
std::unique_ptr<CopySource> SimExpandingCopy::openSource(const std::string& name) {
    if (desktop_.faults.fire(SeamCall::openSource)) return nullptr;
    std::string full = desktop_.resolve(name);
    SimFile* file = desktop_.file(full);
    if (noName(name) || !file) return nullptr;
    // The source keeps its hold until the caller destroys it, so release it before deleting or
    // renaming the file.
    return std::make_unique<SimCopySource>(desktop_, full, *file);
}

std::optional<std::string> SimExpandingCopy::createScratchFile(const std::string& directory) {
    if (desktop_.faults.fire(SeamCall::createScratchFile)) return std::nullopt;
    std::string dir = desktop_.resolve(directory);
    if (!desktop_.isDirectory(dir)) return std::nullopt;
    std::string name;
    do {
        // The counter belongs to the desktop and keeps rising, so names differ between calls; the
        // loop skips those already taken. A root already ends in a backslash and gets no second
        // one: with the counter at 4, "C:\" gives "C:\ZMK5.TMP".
        name = dir + (dir.back() == '\\' ? "" : "\\") + "ZMK" + std::to_string(++desktop_.scratchFiles) + ".TMP";
    } while (desktop_.file(name) || desktop_.isDirectory(name));
    // The empty file reserves the name until the caller writes to it.
    desktop_.addFile(name, "");
    return name;
}

// Returns the bytes written, or -1. The source must come from openSource, as the cast below is
// unchecked. The early refusals leave the target alone, but a later failure leaves a shortened or
// empty file, which the caller has to clear away.
long SimExpandingCopy::copyTo(CopySource& source, const std::string& target) {
    auto& from = static_cast<SimCopySource&>(source);
    std::string full = desktop_.resolve(target);
    if (desktop_.isDirectory(full) || !desktop_.isDirectory(SimDesktop::parentDirectory(full))) return -1;
    SimFile* existing = desktop_.file(full);
    if (existing && (existing->lockedForWriting || heldOpen(existing))) return -1;
    std::string written = from.unreadable ? std::string() : from.content;
    // An injected fault writes half of the copy, as a disk that fills up on the way.
    if (desktop_.faults.fire(SeamCall::copyTo)) desktop_.failNextCopyAfter = written.size() / 2;
    // Noted before the limit is reset. Any limit makes the copy fail, whatever its size.
    bool fails = from.unreadable || desktop_.failNextCopyAfter.has_value();
    // An injected fault on 1000 bytes sets the limit to 500, so 500 are written and -1 is
    // returned. The min keeps resize from padding the text with NULs when the limit is above its
    // length.
    if (desktop_.failNextCopyAfter) written.resize(std::min(written.size(), *desktop_.failNextCopyAfter));
    // A limit serves one copy; the next runs in full.
    desktop_.failNextCopyAfter.reset();
    // An existing file gets new data only and keeps its attributes.
    if (existing)
        existing->data = written;
    else
        desktop_.addFile(full, written);
    return fails ? -1 : static_cast<long>(written.size());
}

// Moves a finished file over the target, which may exist. All tests come before the move, so a
// refusal leaves both files as they were.
bool SimExpandingCopy::replaceFile(const std::string& from, const std::string& to) {
    if (desktop_.faults.fire(SeamCall::replaceFile)) return false;
    std::string source = desktop_.resolve(from), target = desktop_.resolve(to);
    if (!desktop_.file(source) || desktop_.isDirectory(target) || heldOpen(desktop_.file(source))) return false;
    if (!desktop_.isDirectory(SimDesktop::parentDirectory(target))) return false; // no directory to move into
    // moveFile erases the target without asking, so a read-only, locked or held one has to be
    // refused here.
    if (SimFile* existing = desktop_.file(target); existing && (refusesWriting(*existing) || heldOpen(existing)))
        return false;
    desktop_.moveFile(source, target);
    return true;
}

} // namespace zemok::sim
