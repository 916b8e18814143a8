// Win32 backend: the DOS file and directory services and the system's directories.
#pragma once

#include "platform/DosFiles.h"

namespace zemok::win32 {

// Declared only, which keeps the system headers behind the call table out of this one.
struct Win32Calls;

class Win32DosFiles : public DosFiles {
  public:
    explicit Win32DosFiles(Win32Calls& calls) : calls_(calls) {}
    char currentDrive() override;
    std::string currentDirectory() override;
    // Reports no result; a caller that must know whether the switch worked can compare
    // currentDrive afterwards.
    void selectDrive(char letter) override;
    bool changeDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    // Gives 0 on success and otherwise the system's error code, unlike its neighbours that return
    // a bool.
    int deleteFile(const std::string& name) override;
    bool setAttributes(const std::string& name, unsigned attributes) override;
    std::optional<unsigned> fileAttributes(const std::string& name) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool drivePresent(char letter) override;
    std::string windowsDirectory() override;
    std::string systemDirectory() override;
    // The result has no trailing backslash: C:\APP\X.EXE gives C:\APP.
    std::string programDirectory() override;

  private:
    // Used by renameFile alone; the table must outlive this object.
    Win32Calls& calls_;
};

} // namespace zemok::win32
