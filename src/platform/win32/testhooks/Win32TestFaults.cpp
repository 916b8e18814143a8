// Test faults of the system call table (the test build only): each named entry is wrapped by one that counts its calls
// and answers the chosen one with the failure the real call gives, so the backend above cannot
// tell it from a real refusal.
#include "platform/win32/testhooks/Win32TestFaults.h"

#include "platform/FaultCountdown.h"
#include "platform/win32/Win32LateLibraries.h"

#include <lzexpand.h>

#include <cstdlib>

namespace zemok::win32 {

namespace {

template <typename R, typename... Args, typename Failure>
void failAfter(std::function<R(Args...)>& entry, FaultCountdown countdown, Failure failure) {
    entry = [real = entry, countdown, failure](Args... args) mutable -> R {
        return countdown.fire() ? failure(args...) : real(args...);
    };
}

BOOL refused(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The copy writes part of the source and then fails, as on a disk that fills up half-way.
LONG copyPartThenFail(INT source, INT target) {
    char buffer[4096];
    INT got = expandCalls()->read(source, buffer, sizeof buffer); // loaded: the source was opened
    if (got > 1) _lwrite(target, buffer, static_cast<UINT>(got / 2));
    return LZERROR_WRITE;
}

// The failure each entry of the table answers with, as the real call gives it; an entry of the
// list without one here does not compile.
struct Failures {
    static ATOM globalAddAtom(LPCSTR) { return static_cast<ATOM>(refused(ERROR_NOT_ENOUGH_MEMORY)); }
    static BOOL writeProfileString(LPCSTR, LPCSTR, LPCSTR) { return refused(ERROR_DISK_FULL); }
    static BOOL writePrivateProfileString(LPCSTR, LPCSTR, LPCSTR, LPCSTR) { return refused(ERROR_DISK_FULL); }
    static LONG lzCopy(INT source, INT target) { return copyPartThenFail(source, target); }
    static BOOL moveFileEx(LPCSTR, LPCSTR, DWORD) { return refused(ERROR_ACCESS_DENIED); }
    static BOOL shellExecuteEx(SHELLEXECUTEINFOA* info) {
        info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_OOM));
        return refused(ERROR_NOT_ENOUGH_MEMORY);
    }
};

bool install(Win32Calls& calls, const std::string& name, FaultCountdown countdown) {
#define ZEMOK_INSTALL_FAULT(entry, systemName, Type, real)                                                             \
    if (name == #systemName) {                                                                                         \
        failAfter(calls.entry, countdown, Failures::entry);                                                            \
        return true;                                                                                                   \
    }
    ZEMOK_WIN32_CALLS(ZEMOK_INSTALL_FAULT)
#undef ZEMOK_INSTALL_FAULT
    return false;
}

// "Name:n" or "Name:n+" with n from 1.
bool installEntry(Win32Calls& calls, const std::string& entry) {
    std::size_t colon = entry.find(':');
    if (colon == std::string::npos) return false;
    std::string count = entry.substr(colon + 1);
    bool persistent = !count.empty() && count.back() == '+';
    if (persistent) count.pop_back();
    char* end = nullptr;
    long n = std::strtol(count.c_str(), &end, 10);
    if (count.empty() || *end != '\0' || n < 1 || n > 1000000) return false;
    FaultCountdown countdown;
    countdown.failAfter(static_cast<int>(n), persistent);
    return install(calls, entry.substr(0, colon), countdown);
}

} // namespace

bool installTestFaults(Win32Calls& calls, const std::string& request) {
    bool ok = true;
    for (std::size_t from = 0; from < request.size();) {
        std::size_t to = request.find(',', from);
        if (to == std::string::npos) to = request.size();
        if (to > from) ok = installEntry(calls, request.substr(from, to - from)) && ok;
        from = to + 1;
    }
    return ok;
}

} // namespace zemok::win32
