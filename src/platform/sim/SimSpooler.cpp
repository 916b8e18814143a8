/*
 * Models printers and their queues without timers: a job stores the virtual time it leaves, and
 * its state is worked out from the desktop's clock when asked. Installed printers can take jobs at
 * once, but reach WIN.INI only through a refresh while the spooler runs.
 */
#include "platform/sim/SimSpooler.h"

#include "platform/sim/SimDesktop.h"

#include <algorithm>

namespace zemok::sim {

void SimSpooler::installPrinter(const std::string& name, const std::string& devicesValue) {
    printers_.push_back({name, devicesValue, false});
}

void SimSpooler::refresh(SimDesktop& desktop) {
    ++refreshes;
    if (!running) return;
    for (Printer& printer : printers_)
        if (!printer.listed) {
            // Each printer is written once; the listed flag keeps later refreshes from overwriting
            // changes made to its line since.
            desktop.profiles.set("WIN.INI", "devices", printer.name, printer.devicesValue);
            printer.listed = true;
        }
}

bool SimSpooler::knows(const std::string& printer) const {
    return std::any_of(printers_.begin(), printers_.end(),
                       [&](const Printer& p) { return SimDesktop::fold(p.name) == SimDesktop::fold(printer); });
}

SpoolJob SimSpooler::spool(SimDesktop& desktop, const std::string& printer, const std::string& title,
                           const std::string& file) {
    const SimFile* source = desktop.file(desktop.resolve(file));
    // A refusal returns before stopsAfterNextJob is looked at, so that stop still waits for a job
    // that is accepted.
    if (!running || refusesJobs || !knows(printer) || !source || source->unreadable) return 0;
    // Ids are positions in jobs plus one, which keeps 0 free for a refusal and lets state() index
    // with job - 1; jobs must therefore never be removed or reordered.
    SpoolJob id = jobs.size() + 1;
    jobs.push_back({id, printer, title, source->data, desktop.nowMs, desktop.nowMs + jobsStayMs});
    if (stopsAfterNextJob) {
        running = false;
        stopsAfterNextJob = false;
    }
    return id;
}

SpoolJobState SimSpooler::state(const SimDesktop& desktop, SpoolJob job) const {
    if (!running) return SpoolJobState::unreachable;
    if (job == 0 || job > jobs.size()) return SpoolJobState::left;
    // A job handed over at 1000 with jobsStayMs 500 is queued at 1499 and has left at 1500.
    return desktop.nowMs < jobs[job - 1].leavesAtMs ? SpoolJobState::queued : SpoolJobState::left;
}

} // namespace zemok::sim
