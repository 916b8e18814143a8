// The program services of one simulated program: it starts others through the desktop's
// program table (SimPrograms), and asks the shell and the system for a restart.
#pragma once

#include "platform/Programs.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcessState.h"

namespace zemok::sim {

class SimProgramsService : public Programs {
  public:
    SimProgramsService(SimDesktop& desktop, SimProcessState& state) : desktop_(desktop), state_(state) {}
    ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand) override;
    bool hasEnded(ProcessHandle process) override;
    void releaseProcess(ProcessHandle process) override;
    int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                     const std::string& parameters, const std::string& directory, int showCommand) override;
    bool restartWith(const std::string& program, const std::string& parameters) override;

  private:
    SimDesktop& desktop_;
    SimProcessState& state_;
};

} // namespace zemok::sim
