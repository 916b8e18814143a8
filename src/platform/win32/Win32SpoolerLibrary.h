// The spooler's library (winspool.drv), loaded when a script first prints. Under Wine, loading
// it at start-up costs about a tenth of a second (it reaches for the print server), which every
// script paid, and most scripts never print.
#pragma once

#include <windows.h>
#include <winspool.h>

namespace zemok::win32 {

struct SpoolerCalls {
    decltype(&OpenPrinterA) openPrinter;
    decltype(&ClosePrinter) closePrinter;
    decltype(&StartDocPrinterA) startDocPrinter;
    decltype(&WritePrinter) writePrinter;
    decltype(&EndDocPrinter) endDocPrinter;
    decltype(&AbortPrinter) abortPrinter;
    decltype(&GetJobA) getJob;
    decltype(&EnumPrintersA) enumPrinters;
};

class SpoolerLibrary {
  public:
    SpoolerLibrary() = default;
    SpoolerLibrary(const SpoolerLibrary&) = delete;
    SpoolerLibrary& operator=(const SpoolerLibrary&) = delete;
    ~SpoolerLibrary();

    // The calls, loaded on the first request; none when the library or a call is missing (the
    // spooler then counts as unreachable).
    const SpoolerCalls* calls();

  private:
    bool load();

    HMODULE module_ = nullptr;
    bool tried_ = false;
    bool loaded_ = false;
    SpoolerCalls calls_ = {};
};

} // namespace zemok::win32
