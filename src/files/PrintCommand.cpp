#include "base/IniWrites.h"
#include "base/MessagePump.h"
#include "base/TextOps.h"
#include "files/FileLookup.h"
#include "files/PrintCommands.h"
#include "files/PrinterEntries.h"
#include "files/ProfileKeys.h"

namespace zemok {

namespace {

constexpr unsigned spoolWaitPeriodMs = 700;
constexpr const char* printJobTitle = "print-job from ZEMOK";

// Spooling is switched on for good when [windows] spooler does not begin with Y.
void switchSpoolerOn(Platform& platform) {
    ShortString spooler = readProfileValue(platform.profiles, "windows", "spooler", "NO", printerValueLimit);
    if (!spooler.empty() && upperChar(spooler[0]) == 'Y') return;
    writeWinIni(platform, "windows", std::string("spooler"), std::string("YES"));
    platform.profiles.flushWinIni();
}

// Only the end of the job (or of the spooler) ends this wait: closing the main window does not,
// a WM_QUIT taken by the pump does.
void waitForSpoolJob(Interpreter& interpreter, SpoolJob job) {
    startWakeTimer(interpreter, spoolWaitPeriodMs);
    for (;;) {
        if (interpreter.state.timerId != 0) interpreter.platform.messages.waitMessage();
        if (!pumpMessages(interpreter)) return;
        if (interpreter.platform.spooler.jobState(job) != SpoolJobState::queued) break;
    }
    killWakeTimer(interpreter);
}

// Hands the file to the spooler for the default printer of [windows] device and waits until the
// spooler has finished with it; false when no job could be handed over, or it was handed over but
// the spooler could not be reached afterwards.
bool spoolAndWait(Interpreter& interpreter, const ShortString& file) {
    interpreter.platform.spooler.startSpooler();
    switchSpoolerOn(interpreter.platform);
    ValueCursor device(readProfileValue(interpreter.platform.profiles, "windows", "device", ",,", printerValueLimit));
    ShortString printer = nextToken(device); // the spooler finds the driver and port itself
    if (printer.empty()) return false;
    Spooler& spooler = interpreter.platform.spooler;
    SpoolJob job = spooler.spoolFile(printer.str(), printJobTitle, file.str());
    if (job == 0) return false;
    // Handed over, but a spooler that cannot be reached now cannot be waited for: PRINT fails.
    bool reachable = spooler.jobState(job) != SpoolJobState::unreachable;
    if (reachable) waitForSpoolJob(interpreter, job);
    spooler.releaseJob(job);
    return reachable;
}

} // namespace

// PRINT file
Flow runPrint(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    interpreter.state.errorLevel = 2;
    if (ctx.line.firstBlank == 0) return Flow::Next;
    FoundFile found = locateFile(interpreter.platform, ctx.line.argument);
    if (found.found && spoolAndWait(interpreter, found.fullName)) interpreter.state.errorLevel = 0;
    return Flow::Next;
}

} // namespace zemok
