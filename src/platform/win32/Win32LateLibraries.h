// The system libraries that only some commands need (the spooler, the expanding copy, network
// drives, sounds), loaded at their first use rather than with the program. Under Wine every imported
// library is loaded and started before the first line runs, with the libraries it imports in
// turn (the sound library brings four more), and every script paid for them.
#pragma once

#include <windows.h>

#include <lzexpand.h>
#include <mmsystem.h> // needs the types of windows.h
#include <winnetwk.h>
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

struct ExpandCalls {
    decltype(&LZInit) init;
    decltype(&LZCopy) copy;
    decltype(&LZRead) read;
    decltype(&LZClose) close;
};

struct NetworkCalls {
    decltype(&WNetAddConnection2A) addConnection;
    decltype(&WNetCancelConnection2A) cancelConnection;
    decltype(&WNetGetConnectionA) getConnection;
};

struct SoundCalls {
    decltype(&sndPlaySoundA) playSound;
};

// Each library's calls, loaded at the first request and kept for the program's life; none when
// the library or one of its calls is missing (for the spooler: it counts as unreachable then).
const SpoolerCalls* spoolerCalls();
const ExpandCalls* expandCalls();
const NetworkCalls* networkCalls();
const SoundCalls* soundCalls();

} // namespace zemok::win32
