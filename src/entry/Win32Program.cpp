// The program on the Win32 platform, shared by the shipped entry (WinMain.cpp) and the test
// build's (TestWinMain.cpp): builds the Win32 services over the table of system calls it is given,
// constructs the main window from the command line, runs its set-up (the whole script runs there)
// and then the message loop until the window is gone.
#include "entry/Win32Program.h"

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "platform/win32/Win32Services.h"
#include "record/RecordingPlatform.h"

#include <memory>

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
    std::string_view line = commandLine ? commandLine : "";

    // /R FILE: the run's platform is the recording one, which writes the scenario at the end.
    std::unique_ptr<record::RecordingPlatform> recording;
    std::string scenario = recordingFileOf(line);
    if (!scenario.empty()) recording = std::make_unique<record::RecordingPlatform>(services.platform(), scenario, line);
    MainWindow mainWindow(recording ? recording->platform() : services.platform(), line);
    if (recording) mainWindow.interpreter().lineObservers.push_back(recording.get());
    mainWindow.createAndSetUp();
    int exitCode = runMessageLoop();
    if (recording) recording->finish(exitCode);
    return exitCode;
}

} // namespace zemok
