// Win32 backend: starting programs with ShellExecuteEx and watching their process handles,
// ShellExecute, and the restart service.
#pragma once

#include "platform/Programs.h"

namespace zemok::win32 {

class Win32Programs : public Programs {
  public:
    ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand) override;
    bool hasEnded(ProcessHandle process) override;
    void releaseProcess(ProcessHandle process) override;
    int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                     const std::string& parameters, const std::string& directory, int showCommand) override;
    bool restartWith(const std::string& program, const std::string& parameters) override;
};

} // namespace zemok::win32
