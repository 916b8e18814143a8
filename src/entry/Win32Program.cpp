// The program on the Win32 platform, shared by the shipped entry (WinMain.cpp) and the test
// build's (TestWinMain.cpp): builds the Win32 services over the table of system calls it is given,
// constructs the main window from the command line, runs its set-up (the whole script runs there)
// and then the message loop until the window is gone.
#include "entry/Win32Program.h"

#include "app/MainWindow.h"
#include "platform/win32/Win32Services.h"

namespace zemok {

namespace {

int runMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int runWin32Program(HINSTANCE instance, const char* commandLine, win32::Win32Calls& calls,
                    win32::ExtraWindowMessage extra) {
    using namespace zemok::win32;
    // Every library loaded from here on (by the system's own libraries too) comes from the system
    // directory, never from the program's folder, which Windows would search first.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    Win32Services services(instance, calls, extra);

    MainWindow mainWindow(services.platform(), commandLine ? commandLine : "");
    mainWindow.createAndSetUp();
    return runMessageLoop();
}

} // namespace zemok
