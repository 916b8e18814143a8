// Win32 backend: log files opened for appending, each line written with one WriteFile, so it is
// in the system's hands as soon as the call returns.
#pragma once

#include "platform/LogFiles.h"

namespace zemok::win32 {

class Win32LogFiles : public LogFiles {
  public:
    std::unique_ptr<AppendFile> openForAppend(const std::string& name) override;
};

} // namespace zemok::win32
