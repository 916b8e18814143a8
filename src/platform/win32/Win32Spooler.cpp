#include "platform/win32/Win32Spooler.h"

#include <windows.h>

#include <vector>

namespace zemok::win32 {

namespace {

constexpr DWORD copyChunkBytes = 64 * 1024;

// A job handed over: the printer stays open so that the job can be asked about.
struct OpenJob {
    HANDLE printer;
    DWORD id;
};

// Everything WritePrinter takes; it may take less than it is given.
bool writeAll(const SpoolerCalls& spooler, HANDLE printer, const char* data, DWORD size) {
    while (size > 0) {
        DWORD written = 0;
        if (!spooler.writePrinter(printer, const_cast<char*>(data), size, &written) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool copyFileToPrinter(const SpoolerCalls& spooler, HANDLE source, HANDLE printer) {
    std::vector<char> chunk(copyChunkBytes);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(source, chunk.data(), copyChunkBytes, &read, nullptr)) return false;
        if (read == 0) return true;
        if (!writeAll(spooler, printer, chunk.data(), read)) return false;
    }
}

// The job is sent whole or not at all: a job that could not be written is cancelled.
DWORD sendRawJob(const SpoolerCalls& spooler, HANDLE printer, const std::string& title, HANDLE source) {
    DOC_INFO_1A document{const_cast<char*>(title.c_str()), nullptr, const_cast<char*>("RAW")};
    DWORD id = spooler.startDocPrinter(printer, 1, reinterpret_cast<BYTE*>(&document));
    if (id == 0) return 0;
    if (!copyFileToPrinter(spooler, source, printer)) {
        spooler.abortPrinter(printer);
        return 0;
    }
    return spooler.endDocPrinter(printer) ? id : 0;
}

// Errors that say the spooler itself is gone (its service stopped, or it no longer knows the
// printer handle), rather than that the job has left the queue.
bool spoolerGone(DWORD error) {
    switch (error) {
    case ERROR_INVALID_HANDLE:
    case RPC_S_SERVER_UNAVAILABLE:
    case RPC_S_SERVER_TOO_BUSY:
    case RPC_S_CALL_FAILED:
    case RPC_S_CALL_FAILED_DNE:
    case RPC_S_UNKNOWN_IF: return true;
    default: return false;
    }
}

} // namespace

// The spooler brings its list up to date when asked for it (under Wine: with the print server's
// queues), so the answer itself is not needed.
void Win32Spooler::refreshPrinters() {
    const SpoolerCalls* spooler = spoolerCalls();
    if (!spooler) return;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    spooler->enumPrinters(flags, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed == 0) return;
    std::vector<BYTE> buffer(needed);
    spooler->enumPrinters(flags, nullptr, 4, buffer.data(), needed, &needed, &count);
}

SpoolJob Win32Spooler::spoolFile(const std::string& printer, const std::string& title, const std::string& file) {
    const SpoolerCalls* spooler = spoolerCalls();
    if (!spooler) return 0;
    HANDLE source = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (source == INVALID_HANDLE_VALUE) return 0;
    HANDLE handle = nullptr;
    DWORD id = 0;
    if (spooler->openPrinter(const_cast<char*>(printer.c_str()), &handle, nullptr))
        id = sendRawJob(*spooler, handle, title, source);
    CloseHandle(source);
    if (id == 0) {
        if (handle) spooler->closePrinter(handle);
        return 0;
    }
    return reinterpret_cast<SpoolJob>(new OpenJob{handle, id});
}

// Asked with no room for the answer, GetJob reports a job it still holds as a buffer too small;
// one it no longer holds as an invalid parameter (Windows) or with no error at all (Wine).
SpoolJobState Win32Spooler::jobState(SpoolJob job) {
    const auto* open = reinterpret_cast<const OpenJob*>(job);
    const SpoolerCalls* spooler = spoolerCalls(); // loaded: the job was spooled through it
    DWORD needed = 0;
    SetLastError(ERROR_SUCCESS);
    if (spooler->getJob(open->printer, open->id, 1, nullptr, 0, &needed)) return SpoolJobState::queued;
    DWORD error = GetLastError();
    if (error == ERROR_INSUFFICIENT_BUFFER) return SpoolJobState::queued;
    return spoolerGone(error) ? SpoolJobState::unreachable : SpoolJobState::left;
}

void Win32Spooler::releaseJob(SpoolJob job) {
    auto* open = reinterpret_cast<OpenJob*>(job);
    spoolerCalls()->closePrinter(open->printer);
    delete open;
}

} // namespace zemok::win32
