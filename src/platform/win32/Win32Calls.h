// The system calls whose failure loses or keeps the user's data (the globals' atom, the profile
// writes, the expanding copy and the replacing move of COPY, the start of programs), reached
// through one table of replaceable entries. Every entry is the real call in normal use; the
// end-to-end tests make chosen calls fail through installTestFaults, so the backend's answer to
// each failure can be seen under Wine.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string>

namespace zemok::win32 {

struct Win32Calls {
    Win32Calls();
    std::function<ATOM(LPCSTR)> globalAddAtom;
    std::function<BOOL(LPCSTR, LPCSTR, LPCSTR)> writeProfileString;
    std::function<BOOL(LPCSTR, LPCSTR, LPCSTR, LPCSTR)> writePrivateProfileString;
    std::function<LONG(INT, INT)> lzCopy;
    std::function<BOOL(LPCSTR, LPCSTR, DWORD)> moveFileEx;
    std::function<BOOL(SHELLEXECUTEINFOA*)> shellExecuteEx;
};

// The name of the environment variable that asks for test faults; unset in normal use.
constexpr const char* testFaultsVariable = "ZEMOK_TEST_FAULTS";

// Makes the calls named in `request` fail: entries "Name:n" separated by ",", the n-th call of that
// name (counted from 1) failing once, or from then on with "Name:n+". The names are those of the
// system calls: GlobalAddAtomA, WriteProfileStringA, WritePrivateProfileStringA, LZCopy,
// MoveFileExA, ShellExecuteExA. False when an entry is malformed or names no call of the table.
bool installTestFaults(Win32Calls& calls, const std::string& request);

} // namespace zemok::win32
