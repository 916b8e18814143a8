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

struct Win32Calls {
    Win32Calls();
    std::function<ATOM(LPCSTR)> globalAddAtom;
    std::function<BOOL(LPCSTR, LPCSTR, LPCSTR)> writeProfileString;
    std::function<BOOL(LPCSTR, LPCSTR, LPCSTR, LPCSTR)> writePrivateProfileString;
    std::function<LONG(INT, INT)> lzCopy;
    std::function<BOOL(LPCSTR, LPCSTR, DWORD)> moveFileEx;
    std::function<BOOL(SHELLEXECUTEINFOA*)> shellExecuteEx;
};

} // namespace zemok::win32
