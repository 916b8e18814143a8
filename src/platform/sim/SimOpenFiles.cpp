#include "platform/sim/SimOpenFiles.h"

#include <algorithm>

namespace zemok::sim {

SimFileHold::SimFileHold(SimDesktop& desktop, const std::string& fullPath) : desktop_(desktop), path_(fullPath) {
    if (SimFile* held = file()) ++held->openHolders;
}

SimFileHold::~SimFileHold() {
    // A file put back under the same path may have a count of zero, which must not be decremented.
    if (SimFile* held = file(); held && held->openHolders > 0) --held->openHolders;
}

SimInputFile::SimInputFile(SimDesktop& desktop, const std::string& fullPath) : hold_(desktop, fullPath) {
    if (const SimFile* file = desktop.fileOfFullName(fullPath)) serial_ = file->serial;
}

long SimInputFile::read(char* buffer, std::size_t size) {
    const SimFile* file = hold_.file();
    if (!file || file->unreadable || hold_.desktop().faults.fire(SeamCall::read)) return -1;
    std::size_t left = position_ < file->data.size() ? file->data.size() - position_ : 0;
    std::size_t n = std::min(size, left);
    // A read crossing the limit fails whole: with readableBytes 100 and position 90, reading 20 of
    // 200 bytes gives -1 and the position stays 90.
    if (n > 0 && position_ + n > file->readableBytes) return -1;
    // string::copy throws when its offset is past the end, which a file that shrank would cause
    // without the min.
    file->data.copy(buffer, n, std::min(position_, file->data.size()));
    position_ += n;
    return static_cast<long>(n);
}

bool SimInputFile::rewind() {
    if (hold_.desktop().faults.fire(SeamCall::rewind)) return false;
    position_ = 0;
    return true;
}

// The file's edits count its writes: the change time of a file that cannot be renamed while it is
// held. Looked up without counting as a change of the desktop's files.
std::optional<OpenFileStamp> SimInputFile::openStamp() {
    if (hold_.desktop().faults.fire(SeamCall::openStamp)) return std::nullopt;
    const SimFile* file = hold_.desktop().fileOfFullName(hold_.path());
    OpenFileStamp stamp;
    if (!file || file->serial != serial_) {
        stamp.named = false;
        return stamp;
    }
    stamp.size = file->data.size();
    stamp.lastWrite = stamp.lastChange = file->edits;
    return stamp;
}

} // namespace zemok::sim
