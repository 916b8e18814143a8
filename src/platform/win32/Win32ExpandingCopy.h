// Win32 backend: the expanding copy through LZEXPAND, a scratch file and the replacing move.
#pragma once

#include "platform/ExpandingCopy.h"

namespace zemok::win32 {

class Win32ExpandingCopy : public ExpandingCopy {
  public:
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override;
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;
};

} // namespace zemok::win32
