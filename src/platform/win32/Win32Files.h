// Win32 backend: directory search, the search for plain names, and reading files.
#pragma once

#include "platform/Platform.h"

namespace zemok::win32 {

class Win32Files : public FileSystem {
  public:
    void findEntries(const std::string& pattern, unsigned attributes,
                     const std::function<bool(const std::string&)>& visit) override;
    std::optional<std::string> searchPath(const std::string& name) override;
    bool canOpenShared(const std::string& name) override;
    std::unique_ptr<InputFile> openRead(const std::string& name) override;
    std::string currentDirectory() override;
};

} // namespace zemok::win32
