// The expanding copy: a source compressed in the format of Windows installation disks is
// expanded on the way, any other file is copied byte for byte.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zemok {

// An open source of the copy; destroying it closes the file.
class CopySource {
  public:
    virtual ~CopySource() = default;
};

class ExpandingCopy {
  public:
    virtual ~ExpandingCopy() = default;
    // Opens the source for reading; a name without a directory is also searched in the system's
    // standard places. Null when the open reports an error.
    virtual std::unique_ptr<CopySource> openSource(const std::string& name) = 0;
    // Creates a new, empty file of a name nobody uses in `directory` and returns its name.
    virtual std::optional<std::string> createScratchFile(const std::string& directory) = 0;
    // Creates `target` (an existing file is truncated) and copies the source into it, expanding.
    // The bytes written, or a negative value when the creation or the copy failed.
    virtual long copyTo(CopySource& source, const std::string& target) = 0;
    // Puts the file `from` in the place of `to`, replacing an existing file there in one step;
    // refuses when `to` is a directory or a file another program holds open. Whether a read-only
    // file is replaced is the system's affair (Windows refuses, Wine run as root does not): the
    // interpreter never asks.
    virtual bool replaceFile(const std::string& from, const std::string& to) = 0;
};

} // namespace zemok
