// The program on the Win32 platform, for the program entries: the shipped zemok.exe runs it
// with the real system calls and no extra window message; the test build with its hooks.
#pragma once

#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32Windows.h"

#include <windows.h>

namespace zemok {

// The exit code: 0, or the wParam of a WM_QUIT taken by a wait.
int runWin32Program(HINSTANCE instance, const char* commandLine, win32::Win32Calls& calls,
                    win32::ExtraWindowMessage extra);

} // namespace zemok
