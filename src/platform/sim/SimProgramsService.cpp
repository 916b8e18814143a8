// One simulated program starting others through the desktop's program table.
#include "platform/sim/SimProgramsService.h"

#include "platform/sim/SimText.h"

namespace zemok::sim {

namespace {

constexpr int outOfMemory = 8; // SE_ERR_OOM: what the shell answers when the system refuses a start
constexpr int seNoAssociation = 31;

} // namespace

ProgramStart SimProgramsService::startProgram(WindowHandle, const std::string& file, const std::string& parameters,
                                              const std::string& directory, int showCommand) {
    state_.shellCalls.push_back(
        {"", zeroTerminated(file), zeroTerminated(parameters), zeroTerminated(directory), showCommand, desktop_.nowMs});
    if (desktop_.faults.fire(SeamCall::startProgram)) return {outOfMemory, 0};
    return desktop_.programs.start(desktop_, zeroTerminated(file));
}

bool SimProgramsService::hasEnded(ProcessHandle process) { return desktop_.programs.hasEnded(process); }

void SimProgramsService::releaseProcess(ProcessHandle process) { state_.releasedProcesses.push_back(process); }

// The shell's own action on a file: recorded, and taken as done when the file is there and a
// program is associated with it.
int SimProgramsService::shellExecute(WindowHandle, const std::string& operation, const std::string& file,
                                     const std::string& parameters, const std::string& directory, int showCommand) {
    state_.shellCalls.push_back({operation, file, parameters, directory, showCommand, desktop_.nowMs});
    if (desktop_.faults.fire(SeamCall::shellExecute)) return outOfMemory;
    std::string name = zeroTerminated(file);
    int unknown = desktop_.programs.unknownFileResult(desktop_, name);
    if (unknown == seNoAssociation) return unknown;
    return desktop_.file(desktop_.resolve(name)) ? 33 : unknown;
}

bool SimProgramsService::restartWith(const std::string& program, const std::string& parameters) {
    desktop_.programs.restarts.push_back({program, parameters});
    return !desktop_.faults.fire(SeamCall::restartWith) && state_.acceptRestart;
}

} // namespace zemok::sim
