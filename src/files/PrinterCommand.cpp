#include "base/IniWrites.h"
#include "base/TextOps.h"
#include "files/PrintCommands.h"
#include "files/PrinterEntries.h"
#include "files/ProfileKeys.h"

namespace zemok {

namespace {

// The port is listed in [ports] unless a key there already contains its name; then that key is
// the port's name from here on.
ShortString listedPort(Platform& platform, char digit) {
    ShortString port = ShortString("LPT") + std::string_view(&digit, 1) + ":";
    if (std::optional<ShortString> key = findProfileKey(platform.profiles, "ports", port)) return *key;
    writeWinIni(platform, "ports", port.str(), std::string());
    return port;
}

// The default printer first; a printer's other ports are dropped by the rewrite. A refused write
// ends it there.
bool writeEntries(Platform& platform, const ShortString& printer, const PrinterEntries& entries) {
    if (!writeWinIni(platform, "windows", std::string("device"), entries.device.str())) return false;
    if (!entries.rewritePorts) return true;
    return writeWinIni(platform, "devices", printer.str(), entries.devices.str()) &&
           writeWinIni(platform, "PrinterPorts", printer.str(), entries.printerPorts.str());
}

} // namespace

// PRINTER digit printer-name
Flow runPrinter(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    const ParsedLine& line = ctx.line;
    interpreter.state.errorLevel = 2;
    if (line.firstBlank == 0 || line.argument.empty()) return Flow::Next;
    char digit = line.argument[0];
    if (digit < '1' || digit > '9') return Flow::Next;
    Profiles& profiles = interpreter.platform.profiles;
    interpreter.platform.spooler.startSpooler();
    ShortString port = listedPort(interpreter.platform, digit);
    // A printer installed a moment ago reaches [devices] only once the spooler has been asked.
    interpreter.platform.spooler.refreshPrinters();
    std::optional<ShortString> printer =
        findProfileKey(profiles, "devices", trimLeftChar(line.argument.substr(1), ' '));
    if (!printer) return Flow::Next;
    ValueCursor value(readProfileValue(profiles, "devices", printer->str(), ",,", printerValueLimit));
    std::optional<PrinterEntries> entries = assemblePrinterEntries(*printer, nextToken(value), port);
    if (!entries || !writeEntries(interpreter.platform, *printer, *entries)) return Flow::Next;
    profiles.flushWinIni();
    interpreter.state.errorLevel = 0;
    return Flow::Next;
}

} // namespace zemok
