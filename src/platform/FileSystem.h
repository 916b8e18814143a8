// Reading the file system: directory search, whether a file exists, and reading a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zemok {

// What an open file says of itself, asked through the open file: no name is looked up. Its
// size, when its bytes were last written and when anything of it last changed (a write, a
// rename, a name added or taken away), in the system's own units, and whether any name still
// leads to it. While this stays the same, the file is where it was and as it was.
struct OpenFileStamp {
    std::uint64_t size = 0;
    std::uint64_t lastWrite = 0;
    std::uint64_t lastChange = 0;
    bool named = true; // false once the file was deleted or another file took its last name
    friend bool operator==(const OpenFileStamp& a, const OpenFileStamp& b) {
        return a.size == b.size && a.lastWrite == b.lastWrite && a.lastChange == b.lastChange && a.named == b.named;
    }
};

// A file opened for reading as a stream of bytes.
class InputFile {
  public:
    virtual ~InputFile() = default;
    // Reads up to `size` bytes; returns the number read, 0 at the end, -1 when the read fails.
    virtual long read(char* buffer, std::size_t size) = 0;
    // The next read starts at the first byte again; false when the system refuses.
    virtual bool rewind() = 0;
    // The open file's stamp as it is now; none when the system cannot say.
    virtual std::optional<OpenFileStamp> openStamp() = 0;
};

// What a file's directory entry says of it: its size, when it was last written and when it was
// made, in the system's own units. A file written to or replaced by another shows another stamp.
struct FileStamp {
    std::uint64_t size = 0;
    std::uint64_t lastWrite = 0;
    std::uint64_t created = 0;
    friend bool operator==(const FileStamp& a, const FileStamp& b) {
        return a.size == b.size && a.lastWrite == b.lastWrite && a.created == b.created;
    }
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Directory search: calls `visit` with each entry name matching `pattern` (attribute mask
    // `attributes`) in the order the system gives them, until `visit` returns false.
    virtual void findEntries(const std::string& pattern, unsigned attributes,
                             const std::function<bool(const std::string&)>& visit) = 0;
    // The full name of the file `path` names, when it is an existing file (not a directory).
    virtual std::optional<std::string> existingFile(const std::string& path) = 0;
    // Whether the file opens for reading while denying others the right to write.
    virtual bool canOpenShared(const std::string& name) = 0;
    virtual std::unique_ptr<InputFile> openRead(const std::string& name) = 0;
    // The stamp of the file the name stands for now, without opening it; none when there is no
    // such file.
    virtual std::optional<FileStamp> fileStamp(const std::string& name) = 0;
};

} // namespace zemok
