// The entry of the shipped zemok.exe: the program with the real system calls. It reads no test
// switch; the test build has an entry of its own (TestWinMain.cpp).
#include "entry/Win32Program.h"

#include <windows.h>

// The window is already shown as the script needs it (an icon, or hidden in command mode), so
// the show command Windows passes is not applied again.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    zemok::win32::Win32Calls calls;
    return zemok::runWin32Program(instance, commandLine, calls, {});
}
