/*
 * Takes comma-separated fields from a profile value one at a time, and assembles the values that
 * make a printer the default on a port.
 */
#include "files/PrinterEntries.h"

#include "base/TextOps.h"

namespace zemok {

ShortString nextToken(ValueCursor& cursor) {
    if (cursor.exhausted) return ShortString();
    std::size_t comma = cursor.value.find(',', cursor.position);
    ShortString field =
        cursor.value.substr(cursor.position, comma == ShortString::npos ? ShortString::npos : comma - cursor.position);
    // An empty field ends the reading too: "A,,B" yields "A", then an empty field, and "B" is
    // never reached.
    if (comma == ShortString::npos || field.empty())
        cursor.exhausted = true;
    else
        cursor.position = comma + 1;
    return field;
}

std::optional<PrinterEntries> assemblePrinterEntries(const ShortString& printer, const ShortString& driver,
                                                     const ShortString& port) {
    PrinterEntries entries;
    entries.devices = driver + "," + port;
    entries.device = printer + "," + entries.devices;
    entries.printerPorts = entries.devices + ",40,90";
    entries.rewritePorts = !upperCase(driver).contains(port);
    // The length of printerPorts counts only when it is to be written.
    bool tooLong = entries.device.size() > printerValueLimit ||
                   (entries.rewritePorts && entries.printerPorts.size() > printerValueLimit);
    if (tooLong) return std::nullopt;
    return entries;
}

} // namespace zemok
