// Win32 backend: starting programs with ShellExecuteEx and watching their process handles,
// ShellExecute, and the restart service.
#pragma once

#include "platform/Programs.h"

namespace zemok::win32 {

struct Win32Calls;

class Win32Programs : public Programs {
  public:
    explicit Win32Programs(Win32Calls& calls) : calls_(calls) {}
    ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand) override;
    bool hasEnded(ProcessHandle process) override;
    void releaseProcess(ProcessHandle process) override;
    int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                     const std::string& parameters, const std::string& directory, int showCommand) override;
    bool restartWith(const std::string& program, const std::string& parameters) override;

  private:
    Win32Calls& calls_;
};

} // namespace zemok::win32
