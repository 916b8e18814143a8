// Program entry: builds the Win32 platform, constructs the main window from the command line,
// runs its set-up (the whole script runs there) and then the message loop until the window is
// gone. The exit code is 0, or the wParam of a WM_QUIT taken by a wait.
#include "app/MainWindow.h"
#include "platform/win32/Win32Atoms.h"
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

#include <windows.h>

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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    using namespace zemok::win32;
    Win32Clock clock;
    Win32Profiles profiles;
    Win32Atoms atoms;
    Win32Files files;
    Win32Environment environment;
    Win32Windows windows(instance);
    Win32Messages messages;
    Win32Dialogs dialogs(instance);
    Win32DesktopWindows desktopWindows;
    Win32Programs programs;
    Win32Icons icons(instance);
    Win32DosFiles dos;
    Win32ExpandingCopy copier;
    Win32Network network;
    Win32Spooler spooler;
    Win32Sound sound;
    Win32Keyboard keyboard;
    Win32LogFiles logs;
    // clang-format off
    zemok::Platform platform{clock,   profiles,       atoms,    files, environment, windows, messages,
                             dialogs, desktopWindows, programs, icons, dos,         copier,  network,
                             spooler, sound,          keyboard, logs};
    // clang-format on

    // The window is already shown as the script needs it (an icon, or hidden in command mode),
    // so the show command Windows passes is not applied again.
    zemok::MainWindow mainWindow(platform, commandLine ? commandLine : "");
    mainWindow.createAndSetUp();
    return runMessageLoop();
}
