/*
 * The first call to calls() loads winspool.drv and resolves each entry into one table; later calls
 * repeat that first answer, even a failure, without trying again.
 */
#include "platform/win32/Win32SpoolerLibrary.h"

#include "platform/win32/Win32ProcAddress.h"

namespace zemok::win32 {

// A load that fails half-way leaves module_ set, so the library is freed here too. The pointers
// from calls() are dead after this.
SpoolerLibrary::~SpoolerLibrary() {
    if (module_) FreeLibrary(module_);
}

bool SpoolerLibrary::load() {
    module_ = LoadLibraryA("winspool.drv");
    if (!module_) return false;
    return resolve(module_, "OpenPrinterA", calls_.openPrinter) &&
           resolve(module_, "ClosePrinter", calls_.closePrinter) &&
           resolve(module_, "StartDocPrinterA", calls_.startDocPrinter) &&
           resolve(module_, "WritePrinter", calls_.writePrinter) &&
           resolve(module_, "EndDocPrinter", calls_.endDocPrinter) &&
           resolve(module_, "AbortPrinter", calls_.abortPrinter) && resolve(module_, "GetJobA", calls_.getJob) &&
           resolve(module_, "EnumPrintersA", calls_.enumPrinters);
}

const SpoolerCalls* SpoolerLibrary::calls() {
    if (!tried_) {
        tried_ = true;
        loaded_ = load();
    }
    return loaded_ ? &calls_ : nullptr;
}

} // namespace zemok::win32
