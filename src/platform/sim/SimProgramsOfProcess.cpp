// One simulated program starting others through the desktop's program table.
#include "platform/sim/SimProcess.h"

namespace zemok::sim {

ProgramStart SimProcess::startProgram(WindowHandle, const std::string& file, const std::string& parameters,
                                      const std::string& directory, int showCommand) {
    shellCalls.push_back({"", file, parameters, directory, showCommand, desktop_.nowMs});
    return desktop_.programs.start(desktop_, file);
}

bool SimProcess::hasEnded(ProcessHandle process) { return desktop_.programs.hasEnded(process); }

void SimProcess::releaseProcess(ProcessHandle process) { releasedProcesses.push_back(process); }

// The shell's own action on a file: recorded, and taken as done.
int SimProcess::shellExecute(WindowHandle, const std::string& operation, const std::string& file,
                             const std::string& parameters, const std::string& directory, int showCommand) {
    shellCalls.push_back({operation, file, parameters, directory, showCommand, desktop_.nowMs});
    return 33;
}

bool SimProcess::restartWith(const std::string& program, const std::string& parameters) {
    desktop_.programs.restarts.push_back({program, parameters});
    return acceptRestart;
}

} // namespace zemok::sim
