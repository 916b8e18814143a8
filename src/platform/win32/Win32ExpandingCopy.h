// Win32 backend: the expanding copy through LZEXPAND, a scratch file and the replacing move.
#pragma once

#include "platform/ExpandingCopy.h"

namespace zemok::win32 {

struct Win32Calls;

class Win32ExpandingCopy : public ExpandingCopy {
  public:
    explicit Win32ExpandingCopy(Win32Calls& calls) : calls_(calls) {}
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override;
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;

  private:
    Win32Calls& calls_;
};

} // namespace zemok::win32
