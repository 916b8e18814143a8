/*
 * Fills the call table with the real system functions. The expanding copy alone goes through a
 * wrapper, because its library is looked up through expandCalls at the time of the call.
 */
#include "platform/win32/Win32Calls.h"

#include "platform/win32/Win32LateLibraries.h"

namespace zemok::win32 {

namespace {

// Without the library the answer is a negative LZ error, which Win32ExpandingCopy::copyTo turns
// into its own -1 like any failed copy.
LONG copyExpanding(INT source, INT target) {
    const ExpandCalls* expand = expandCalls();
    return expand ? expand->copy(source, target) : LZERROR_BADINHANDLE;
}

} // namespace

Win32Calls::Win32Calls()
    : globalAddAtom(GlobalAddAtomA), writeProfileString(WriteProfileStringA),
      writePrivateProfileString(WritePrivateProfileStringA), lzCopy(copyExpanding), moveFileEx(MoveFileExA),
      shellExecuteEx(ShellExecuteExA) {}

} // namespace zemok::win32
