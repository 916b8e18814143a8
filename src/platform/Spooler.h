// The print spooler: a file handed unchanged to a printer's queue as one raw job, and whether
// that job is still waiting there.
#pragma once

#include <cstdint>
#include <string>

namespace zemok {

using SpoolJob = std::uintptr_t; // 0: no job

enum class SpoolJobState {
    queued,     // still in the printer's queue
    left,       // the spooler has finished with it
    unreachable // the spooler cannot be asked any more (it has stopped)
};

class Spooler {
  public:
    virtual ~Spooler() = default;
    // Starts the spooler when it is not running yet, before a command reads the printer settings
    // it keeps: a spooler may bring WIN.INI's printer entries up to date as it starts (Wine's
    // takes the print server's default printer into [windows] device then).
    virtual void startSpooler() = 0;
    // Asks the spooler for its printers, which brings its list up to date with the printers
    // installed since it was loaded: only then does WIN.INI's [devices] list them.
    virtual void refreshPrinters() = 0;
    // Sends the bytes of `file` unchanged (no driver formatting) to `printer` as one job of data
    // type RAW titled `title`; when it returns the job has been handed over. 0 when the printer,
    // the job or one of its writes is refused, or the file cannot be read whole.
    virtual SpoolJob spoolFile(const std::string& printer, const std::string& title, const std::string& file) = 0;
    virtual SpoolJobState jobState(SpoolJob job) = 0;
    // Lets go of a job handed over (the job itself stays with the spooler).
    virtual void releaseJob(SpoolJob job) = 0;
};

} // namespace zemok
