/*
 * Reports print jobs and sounds around the wrapped services. An accepted job is remembered in
 * queued_ until a later jobState call finds it no longer queued, which is then reported once.
 */
#include "dry/ObservedPrinting.h"

#include <algorithm>

namespace zemok::dry {

SpoolJob ObservedSpooler::spoolFile(const std::string& printer, const std::string& title, const std::string& file) {
    SpoolJob job = inner_.spoolFile(printer, title, file);
    std::string what =
        "print job " + quoted(title) + " of " + recorder_.fullName(file) + " to printer " + quoted(printer);
    if (job == 0) {
        recorder_.effect(what + " refused");
        return job;
    }
    const std::vector<sim::SimPrintJob>& jobs = recorder_.desktop.spooler.jobs;
    // Job numbers start at 1, so job 1 is jobs[0]; an unknown number counts as 0 bytes.
    std::size_t bytes = job <= jobs.size() ? jobs[job - 1].data.size() : 0;
    recorder_.effect(what + " handed over (" + std::to_string(bytes) + " bytes)");
    queued_.insert(job);
    return job;
}

SpoolJobState ObservedSpooler::jobState(SpoolJob job) {
    SpoolJobState state = inner_.jobState(job);
    if (state == SpoolJobState::queued || !queued_.erase(job)) return state;
    const std::vector<sim::SimPrintJob>& jobs = recorder_.desktop.spooler.jobs;
    // Stamped with the time the job left, not the time of asking, but never later than now.
    if (state == SpoolJobState::left && job <= jobs.size())
        recorder_.effectAt(std::min(jobs[job - 1].leavesAtMs, recorder_.desktop.nowMs), "print job left the queue");
    else
        recorder_.effect("the spooler can no longer be reached");
    return state;
}

void ObservedSound::playAsync(const std::string& file) {
    recorder_.effect("sound played " + recorder_.fullName(file));
    inner_.playAsync(file);
}

} // namespace zemok::dry
