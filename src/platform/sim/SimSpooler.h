// The simulated print spooler: printers that reach WIN.INI's [devices] when the spooler is asked
// for its list, raw jobs that stay in their queue for a virtual time, refused jobs, and a
// spooler that stops. Shared by every copy on the desktop.
#pragma once

#include "platform/Spooler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zemok::sim {

class SimDesktop;

struct SimPrintJob {
    SpoolJob id = 0;
    std::string printer, title, data;
    std::uint64_t handedOverAtMs = 0, leavesAtMs = 0;
};

class SimSpooler {
  public:
    bool running = true;            // false: stopped; nothing reaches it and no job can be asked about
    std::uint64_t jobsStayMs = 0;   // how long each job stays in its queue once handed over
    bool refusesJobs = false;       // every job is refused (a paused printer, a full disk)
    bool stopsAfterNextJob = false; // takes the next job, then stops at once

    // A printer the spooler knows; it reaches [devices] (as "name=devicesValue") only once a
    // program asks the spooler for its printers.
    void installPrinter(const std::string& name, const std::string& devicesValue);

    std::vector<SimPrintJob> jobs; // every job handed over, in order
    int refreshes = 0;

    void refresh(SimDesktop& desktop);
    SpoolJob spool(SimDesktop& desktop, const std::string& printer, const std::string& title, const std::string& file);
    SpoolJobState state(const SimDesktop& desktop, SpoolJob job) const;

  private:
    struct Printer {
        std::string name, devicesValue;
        bool listed = false;
    };
    bool knows(const std::string& printer) const;
    std::vector<Printer> printers_;
};

} // namespace zemok::sim
