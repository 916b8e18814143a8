#include "platform/win32/Win32Calls.h"

#include "platform/win32/Win32LateLibraries.h"

namespace zemok::win32 {

LONG WINAPI lateLzCopy(INT source, INT target) {
    const ExpandCalls* expand = expandCalls();
    return expand ? expand->copy(source, target) : LZERROR_BADINHANDLE;
}

Win32Calls::Win32Calls() {
#define ZEMOK_WIN32_REAL_CALL(entry, systemName, Type, real) entry = real;
    ZEMOK_WIN32_CALLS(ZEMOK_WIN32_REAL_CALL)
#undef ZEMOK_WIN32_REAL_CALL
}

} // namespace zemok::win32
