// The system calls whose failure loses or keeps the user's data (the globals' atom, the profile
// writes, the expanding copy and the replacing move of COPY, the start of programs), reached
// through one table of replaceable entries. Every entry is the real call; the test build of the
// program (zemok-test.exe) makes chosen calls fail through installTestFaults (testhooks/), so the
// end-to-end tests see the backend's answer to each failure under Wine. The shipped program holds
// no way to replace them.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>

namespace zemok::win32 {

// The table's one list: each entry's name in the table, the system call's own name (which the
// test build's fault switch takes), its type, and what the entry calls (the expanding copy's
// library is loaded at its first use, so its call is reached through that).
#define ZEMOK_WIN32_CALLS(X)                                                                                           \
    X(globalAddAtom, GlobalAddAtomA, ATOM(LPCSTR), GlobalAddAtomA)                                                     \
    X(writeProfileString, WriteProfileStringA, BOOL(LPCSTR, LPCSTR, LPCSTR), WriteProfileStringA)                      \
    X(writePrivateProfileString, WritePrivateProfileStringA, BOOL(LPCSTR, LPCSTR, LPCSTR, LPCSTR),                     \
      WritePrivateProfileStringA)                                                                                      \
    X(lzCopy, LZCopy, LONG(INT, INT), lateLzCopy)                                                                      \
    X(moveFileEx, MoveFileExA, BOOL(LPCSTR, LPCSTR, DWORD), MoveFileExA)                                               \
    X(shellExecuteEx, ShellExecuteExA, BOOL(SHELLEXECUTEINFOA*), ShellExecuteExA)

// LZCopy of the expanding copy's library, loaded at its first use; LZERROR_BADINHANDLE without it.
LONG WINAPI lateLzCopy(INT source, INT target);

struct Win32Calls {
    Win32Calls(); // every entry the real call
#define ZEMOK_WIN32_CALL_ENTRY(entry, systemName, Type, real) std::function<Type> entry;
    ZEMOK_WIN32_CALLS(ZEMOK_WIN32_CALL_ENTRY)
#undef ZEMOK_WIN32_CALL_ENTRY
};

} // namespace zemok::win32
