#include "platform/win32/Win32LateLibraries.h"

#include <optional>

namespace zemok::win32 {

namespace {

// GetProcAddress answers with a generic pointer; the call's own type is the caller's to know.
template <typename Call> bool resolve(HMODULE module, const char* name, Call& call) {
    FARPROC proc = module ? GetProcAddress(module, name) : nullptr;
    call = reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc));
    return proc != nullptr;
}

// The calls of one library, or none: `bindAll` resolves them all in the loaded module. The library
// comes from the system directory only: by its bare name Windows would look in the program's own
// folder first, and a program started from a Downloads folder would run whatever DLL lies there.
template <typename Calls, typename Bind> const Calls* loadedOnce(const char* library, Bind bindAll) {
    static const std::optional<Calls> calls = [&]() -> std::optional<Calls> {
        Calls found{};
        if (bindAll(LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), found)) return found;
        return std::nullopt;
    }();
    return calls ? &*calls : nullptr;
}

} // namespace

// Under Wine the spooler's load reaches for the print server (about a tenth of a second), and
// brings WIN.INI's printer entries up to date with it.
const SpoolerCalls* spoolerCalls() {
    return loadedOnce<SpoolerCalls>("winspool.drv", [](HMODULE module, SpoolerCalls& c) {
        return resolve(module, "OpenPrinterA", c.openPrinter) && resolve(module, "ClosePrinter", c.closePrinter) &&
               resolve(module, "StartDocPrinterA", c.startDocPrinter) &&
               resolve(module, "WritePrinter", c.writePrinter) && resolve(module, "EndDocPrinter", c.endDocPrinter) &&
               resolve(module, "AbortPrinter", c.abortPrinter) && resolve(module, "GetJobA", c.getJob) &&
               resolve(module, "EnumPrintersA", c.enumPrinters);
    });
}

const ExpandCalls* expandCalls() {
    return loadedOnce<ExpandCalls>("lz32.dll", [](HMODULE module, ExpandCalls& c) {
        return resolve(module, "LZInit", c.init) && resolve(module, "LZCopy", c.copy) &&
               resolve(module, "LZRead", c.read) && resolve(module, "LZClose", c.close);
    });
}

const NetworkCalls* networkCalls() {
    return loadedOnce<NetworkCalls>("mpr.dll", [](HMODULE module, NetworkCalls& c) {
        return resolve(module, "WNetAddConnection2A", c.addConnection) &&
               resolve(module, "WNetCancelConnection2A", c.cancelConnection) &&
               resolve(module, "WNetGetConnectionA", c.getConnection);
    });
}

const SoundCalls* soundCalls() {
    return loadedOnce<SoundCalls>(
        "winmm.dll", [](HMODULE module, SoundCalls& c) { return resolve(module, "sndPlaySoundA", c.playSound); });
}

} // namespace zemok::win32
