// The DOS file and directory services: the current drive and directory, directories, deleting,
// attributes and renaming, the drive test, and the places the system keeps its files (the
// Windows, system and program directories).
#pragma once

#include <optional>
#include <string>

namespace zemok {

class DosFiles {
  public:
    virtual ~DosFiles() = default;
    // The current drive as an upper-case letter.
    virtual char currentDrive() = 0;
    // The full name of the current directory of the current drive.
    virtual std::string currentDirectory() = 0;
    // Makes the drive current, in its own current directory. Whether it took is learnt from
    // currentDrive(): an invalid drive leaves the current drive as it was.
    virtual void selectDrive(char letter) = 0;
    // Changes the current directory; a path with a drive makes that drive current as well.
    virtual bool changeDirectory(const std::string& path) = 0;
    virtual bool makeDirectory(const std::string& path) = 0;
    // Refuses a directory that is not empty or is current.
    virtual bool removeDirectory(const std::string& path) = 0;
    // 0 when deleted, else the system's error code (2 file not found, 3 path not found,
    // 5 access denied ...).
    virtual int deleteFile(const std::string& name) = 0;
    virtual bool setAttributes(const std::string& name, unsigned attributes) = 0;
    // The attributes of a file or directory (FILE_ATTRIBUTE_...); none when there is no such entry.
    virtual std::optional<unsigned> fileAttributes(const std::string& name) = 0;
    // Renames a file, or moves it to another directory; refuses a new name that exists. Whether
    // it moves a file to another drive is the system's affair: the interpreter never asks.
    virtual bool renameFile(const std::string& from, const std::string& to) = 0;
    // Whether the drive exists (local or connected).
    virtual bool drivePresent(char letter) = 0;
    virtual std::string windowsDirectory() = 0;
    virtual std::string systemDirectory() = 0;
    virtual std::string programDirectory() = 0; // the directory of the running program's file
};

} // namespace zemok
