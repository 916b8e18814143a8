// The program on the Win32 platform, shared by the shipped entry (WinMain.cpp) and the test
// build's (TestWinMain.cpp): builds the platform over the table of system calls it is given,
// constructs the main window from the command line, runs its set-up (the whole script runs there)
// and then the message loop until the window is gone.
#include "entry/Win32Program.h"

#include "app/MainWindow.h"
#include "platform/win32/Win32Atoms.h"
#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32DesktopWindows.h"
#include "platform/win32/Win32DosFiles.h"
#include "platform/win32/Win32ExpandingCopy.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Icons.h"
#include "platform/win32/Win32Keyboard.h"
#include "platform/win32/Win32LogFiles.h"
#include "platform/win32/Win32Messages.h"
#include "platform/win32/Win32Network.h"
#include "platform/win32/Win32Programs.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/Win32Spooler.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32Windows.h"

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
    Win32Clock clock;
    Win32Profiles profiles(calls);
    Win32Atoms atoms(calls);
    Win32Files files;
    Win32Environment environment;
    Win32Windows windows(instance, extra);
    Win32Messages messages;
    Win32Dialogs dialogs(instance);
    Win32DesktopWindows desktopWindows;
    Win32Programs programs(calls);
    Win32Icons icons(instance);
    Win32DosFiles dos(calls);
    Win32ExpandingCopy copier(calls);
    Win32Network network;
    Win32Spooler spooler;
    Win32Sound sound;
    Win32Keyboard keyboard;
    Win32LogFiles logs;
    // clang-format off
    Platform platform{clock,   profiles,       atoms,    files, environment, windows, messages,
                      dialogs, desktopWindows, programs, icons, dos,         copier,  network,
                      spooler, sound,          keyboard, logs};
    // clang-format on

    MainWindow mainWindow(platform, commandLine ? commandLine : "");
    mainWindow.createAndSetUp();
    return runMessageLoop();
}

} // namespace zemok
