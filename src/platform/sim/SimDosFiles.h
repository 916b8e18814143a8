// The DOS file services and the expanding copy of a simulated program, on its desktop's files.
#pragma once

#include "platform/DosFiles.h"
#include "platform/ExpandingCopy.h"
#include "platform/sim/SimDesktop.h"

namespace zemok::sim {

// Works directly on the desktop it is given and keeps no state of its own, so all objects on one
// desktop share its files and current directories. The desktop must outlive the object. File and
// directory names are resolved against those current directories before use.
class SimDosFiles : public DosFiles {
  public:
    explicit SimDosFiles(SimDesktop& desktop) : desktop_(desktop) {}
    char currentDrive() override;
    std::string currentDirectory() override;
    void selectDrive(char letter) override;
    bool changeDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    int deleteFile(const std::string& name) override;
    bool setAttributes(const std::string& name, unsigned attributes) override;
    std::optional<unsigned> fileAttributes(const std::string& name) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool drivePresent(char letter) override;
    std::string windowsDirectory() override;
    std::string systemDirectory() override;
    std::string programDirectory() override;

  private:
    SimDesktop& desktop_;
};

// A copy runs from openSource to copyTo, either straight to the target or to a file from
// createScratchFile that replaceFile then moves over it. That second way keeps the old target
// intact if the copy fails.
class SimExpandingCopy : public ExpandingCopy {
  public:
    explicit SimExpandingCopy(SimDesktop& desktop) : desktop_(desktop) {}
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override;
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
