// The comma-separated values of WIN.INI's printer settings: reading their fields one by one, and
// assembling the entries PRINTER writes for the default printer.
#pragma once

#include "base/ShortString.h"

#include <optional>

namespace zemok {

// Printer settings are read, and assembled, with at most this many characters.
constexpr std::size_t printerValueLimit = 80;

// A cursor over a value such as "HPPCL5A,LPT1:,LPT2:".
struct ValueCursor {
    explicit ValueCursor(ShortString text) : value(std::move(text)) {}
    ShortString value;
    std::size_t position = 0;
    bool exhausted = false; // a field was empty or the end was passed: every further field is empty
};

// The next field up to a "," or the end of the value; the cursor moves past that ",".
ShortString nextToken(ValueCursor& cursor);

// What PRINTER writes to make a printer the default one on a port.
struct PrinterEntries {
    ShortString device;       // [windows] device: printer,driver,port
    ShortString devices;      // [devices] of the printer: driver,port
    ShortString printerPorts; // [PrinterPorts] of the printer: driver,port,40,90
    bool rewritePorts = true; // false when the driver's name, in upper case, contains the port's
};

// Nothing when a value to be written would pass printerValueLimit: a cut value would leave a
// printer entry that names a driver or port that does not exist.
std::optional<PrinterEntries> assemblePrinterEntries(const ShortString& printer, const ShortString& driver,
                                                     const ShortString& port);

} // namespace zemok
