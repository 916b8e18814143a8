// The spooler and sound services of a simulated program, on its desktop's spooler and sound log.
#include "platform/sim/SimProcess.h"

namespace zemok::sim {

void SimProcess::refreshPrinters() { desktop_.spooler.refresh(desktop_); }

SpoolJob SimProcess::spoolFile(const std::string& printer, const std::string& title, const std::string& file) {
    return desktop_.spooler.spool(desktop_, printer, title, file);
}

SpoolJobState SimProcess::jobState(SpoolJob job) { return desktop_.spooler.state(desktop_, job); }

void SimProcess::releaseJob(SpoolJob job) { releasedJobs.push_back(job); }

void SimProcess::playAsync(const std::string& file) { desktop_.sounds.push_back({file, desktop_.nowMs}); }

} // namespace zemok::sim
