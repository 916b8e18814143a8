// The recording services of what the run starts and reaches: programs, the network, the spooler.
#include "record/RecordedServices.h"

namespace zemok::record {

ProgramStart RecordedPrograms::startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                                            const std::string& directory, int showCommand) {
    ProgramStart start = context_.inner.programs.startProgram(owner, file, parameters, directory, showCommand);
    StartedProgram started{file, start.result, start.result > 32 && start.process == 0, context_.nowMs(), {}};
    context_.recording.programs.push_back(started);
    if (start.process != 0) running_[start.process] = context_.recording.programs.size() - 1;
    return start;
}

bool RecordedPrograms::hasEnded(ProcessHandle process) {
    bool ended = context_.inner.programs.hasEnded(process);
    auto it = running_.find(process);
    if (ended && it != running_.end()) {
        StartedProgram& program = context_.recording.programs[it->second];
        if (!program.endedAtMs) program.endedAtMs = context_.nowMs();
    }
    return ended;
}

int RecordedPrograms::shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                                   const std::string& parameters, const std::string& directory, int showCommand) {
    int result = context_.inner.programs.shellExecute(owner, operation, file, parameters, directory, showCommand);
    context_.recording.programs.push_back({file, result, false, context_.nowMs(), {}});
    return result;
}

unsigned RecordedNetwork::addConnection(const std::string& remote, const std::string& password,
                                        const std::string& local) {
    if (!password.empty()) context_.recording.secrets.insert(password);
    unsigned result = context_.inner.network.addConnection(remote, password, local);
    context_.recording.connects.push_back({remote, result, password});
    if (result == netResult::notSupported) context_.recording.networkMissing = true;
    if (result == netResult::success) context_.recording.networkChanged = true;
    return result;
}

unsigned RecordedNetwork::cancelConnection(const std::string& local, bool force) {
    std::string remote;
    if (!context_.recording.networkChanged && context_.inner.network.getConnection(local, remote) == netResult::success)
        context_.recording.connectedAtStart.emplace(local, remote);
    unsigned result = context_.inner.network.cancelConnection(local, force);
    if (result == netResult::notSupported) context_.recording.networkMissing = true;
    if (result == netResult::success) context_.recording.networkChanged = true;
    return result;
}

// What a local name was connected to before the run connected or cancelled anything is the
// stage's; later answers are the run's own doing and follow in the replay by themselves.
unsigned RecordedNetwork::getConnection(const std::string& local, std::string& remote) {
    unsigned result = context_.inner.network.getConnection(local, remote);
    if (!context_.recording.networkChanged && result == netResult::success)
        context_.recording.connectedAtStart.emplace(local, remote);
    if (result == netResult::notSupported) context_.recording.networkMissing = true;
    return result;
}

SpoolJob RecordedSpooler::spoolFile(const std::string& printer, const std::string& title, const std::string& file) {
    SpoolJob job = context_.inner.spooler.spoolFile(printer, title, file);
    context_.noteFileRead(file);
    if (!context_.recording.spoolerRefuses) context_.recording.spoolerRefuses = job == 0;
    if (job != 0) handedOverAt_[job] = context_.nowMs();
    return job;
}

SpoolJobState RecordedSpooler::jobState(SpoolJob job) {
    SpoolJobState state = context_.inner.spooler.jobState(job);
    RunRecording& recording = context_.recording;
    if (state == SpoolJobState::unreachable) recording.spoolerRunning = false;
    auto handed = handedOverAt_.find(job);
    if (state == SpoolJobState::left && handed != handedOverAt_.end() && !recording.jobsStayMs)
        recording.jobsStayMs = context_.nowMs() - handed->second;
    return state;
}

} // namespace zemok::record
