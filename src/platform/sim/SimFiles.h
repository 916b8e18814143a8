// The file services of a simulated program on its desktop's files: directory search, the
// existence and stamp of a file, and reading.
#pragma once

#include "platform/FileSystem.h"
#include "platform/sim/SimDesktop.h"

namespace zemok::sim {

class SimFiles : public FileSystem {
  public:
    explicit SimFiles(SimDesktop& desktop) : desktop_(desktop) {}
    void findEntries(const std::string& pattern, unsigned attributes,
                     const std::function<bool(const std::string&)>& visit) override;
    std::optional<std::string> existingFile(const std::string& path) override;
    bool canOpenShared(const std::string& name) override;
    std::unique_ptr<InputFile> openRead(const std::string& name) override;
    std::optional<FileStamp> fileStamp(const std::string& name) override;

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
