// Files held open by simulated programs. An open file counts its holders, so the desktop refuses
// to delete, replace or rename it while it is open, as Windows refuses for the real backend's
// sharing mode. A reader looks its file up at every read: it reads what the file holds then, so a
// file that shrinks under it ends the read, and a file a test removed fails it. Its stamp is the
// file's while the file it opened is still there under its name. A reader knows its file only by
// that name, so once a test removed, moved or replaced it (as the host under Wine can, behind
// Windows' back) its stamp says no name leads to it; the real system says so of a removed or
// replaced file, and of a moved one that its change time moved: either way another stamp.
#pragma once

#include "platform/FileSystem.h"
#include "platform/sim/SimDesktop.h"

#include <string>

namespace zemok::sim {

// One hold on a file of the desktop, from construction to destruction.
class SimFileHold {
  public:
    SimFileHold(SimDesktop& desktop, const std::string& fullPath);
    ~SimFileHold();
    SimFileHold(const SimFileHold&) = delete;
    SimFileHold& operator=(const SimFileHold&) = delete;
    SimFile* file() const { return desktop_.file(path_); } // null once a test removed it
    SimDesktop& desktop() const { return desktop_; }
    const std::string& path() const { return path_; } // full and upper case, as the desktop keys its files

  private:
    SimDesktop& desktop_;
    std::string path_;
};

class SimInputFile : public InputFile {
  public:
    SimInputFile(SimDesktop& desktop, const std::string& fullPath);
    long read(char* buffer, std::size_t size) override;
    bool rewind() override;
    std::optional<OpenFileStamp> openStamp() override;

  private:
    SimFileHold hold_;
    std::uint64_t serial_ = 0; // of the file opened
    std::size_t position_ = 0;
};

} // namespace zemok::sim
