// The spooler and sound services of a simulated program, on its desktop's spooler and sound log.
#include "platform/sim/SimPrinting.h"

namespace zemok::sim {

void SimSpoolerService::refreshPrinters() { desktop_.spooler.refresh(desktop_); }

SpoolJob SimSpoolerService::spoolFile(const std::string& printer, const std::string& title, const std::string& file) {
    if (desktop_.faults.fire(SeamCall::spoolFile)) return 0;
    return desktop_.spooler.spool(desktop_, printer, title, file);
}

SpoolJobState SimSpoolerService::jobState(SpoolJob job) {
    if (desktop_.faults.fire(SeamCall::jobState)) return SpoolJobState::unreachable;
    return desktop_.spooler.state(desktop_, job);
}

void SimSpoolerService::releaseJob(SpoolJob job) { state_.releasedJobs.push_back(job); }

void SimSound::playAsync(const std::string& file) { desktop_.sounds.push_back({file, desktop_.nowMs}); }

} // namespace zemok::sim
