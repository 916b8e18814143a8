// Win32 backend: the expanding copy through LZEXPAND, a scratch file and the replacing move.
#pragma once

#include "platform/ExpandingCopy.h"
#include "platform/Platform.h"

namespace zemok::win32 {

struct Win32Calls;

class Win32ExpandingCopy : public ExpandingCopy {
  public:
    // `files` finds a source named without a directory in the system's standard places.
    Win32ExpandingCopy(Win32Calls& calls, FileSystem& files) : calls_(calls), files_(files) {}
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override;
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;

  private:
    Win32Calls& calls_;
    FileSystem& files_;
};

} // namespace zemok::win32
