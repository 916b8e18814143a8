// The entry of the test build, zemok-test.exe, which the release never holds: the program with
// the test hooks the environment asks for. ZEMOK_TEST_FAULTS makes chosen system calls fail
// (testhooks/Win32TestFaults.h); ZEMOK_MENU_PROBE=1 lets another process read the system menu
// (testhooks/Win32MenuProbe.h).
#include "entry/Win32Program.h"
#include "platform/win32/testhooks/Win32MenuProbe.h"
#include "platform/win32/testhooks/Win32TestFaults.h"

#include <windows.h>

#include <string>

namespace {

// The test faults the environment asks for; false when it asks for a fault that does not exist.
bool installFaultsOfEnvironment(zemok::win32::Win32Calls& calls) {
    char request[1024];
    DWORD n = GetEnvironmentVariableA(zemok::win32::testFaultsVariable, request, sizeof request);
    if (n == 0) return true;
    return n < sizeof request && zemok::win32::installTestFaults(calls, std::string(request, n));
}

constexpr int badTestFaultsExitCode = 99; // a test that names a fault wrongly must not pass

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    zemok::win32::Win32Calls calls;
    if (!installFaultsOfEnvironment(calls)) return badTestFaultsExitCode;
    return zemok::runWin32Program(instance, commandLine, calls, zemok::win32::menuProbeOfEnvironment());
}
