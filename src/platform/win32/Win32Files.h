// Win32 backend: directory search, whether a file exists, and reading files.
#pragma once

#include "platform/FileSystem.h"

namespace zemok::win32 {

class Win32Files : public FileSystem {
  public:
    void findEntries(const std::string& pattern, unsigned attributes,
                     const std::function<bool(const std::string&)>& visit) override;
    std::optional<std::string> existingFile(const std::string& path) override;
    bool canOpenShared(const std::string& name) override;
    std::unique_ptr<InputFile> openRead(const std::string& name) override;
    std::optional<FileStamp> fileStamp(const std::string& name) override;

  private:
    // The last name asked for a stamp, and the same path as its directory entries spell it.
    std::string stampedName_, spelledName_;
};

} // namespace zemok::win32
