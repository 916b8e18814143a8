// Win32 backend: raw print jobs through the spooler (OpenPrinter, StartDocPrinter, WritePrinter,
// EndDocPrinter), their presence in the queue through GetJob, and the printer list through
// EnumPrinters.
#pragma once

#include "platform/Spooler.h"
#include "platform/win32/Win32LateLibraries.h"

namespace zemok::win32 {

class Win32Spooler : public Spooler {
  public:
    void startSpooler() override { spoolerCalls(); } // Wine's spooler starts as it is loaded
    void refreshPrinters() override;
    SpoolJob spoolFile(const std::string& printer, const std::string& title, const std::string& file) override;
    SpoolJobState jobState(SpoolJob job) override;
    void releaseJob(SpoolJob job) override;
};

} // namespace zemok::win32
