// probefixture: a known Win32 program for the tests of winprobe itself.
//
//   probefixture cmdline               a box "cmdline" showing the exact command line
//   probefixture yesno                 a Yes/No box "question"; the exit code is the answer
//   probefixture titled CAPTION        an OK box with that caption
//   probefixture droptarget            a 300x200 window "drop here" at (10, 10) that accepts
//                                      dropped files and shows them in a box "dropped",
//                                      one name a line; WM_CLOSE ends it with exit code 3

#include <windows.h>

#include <shellapi.h>

#include <cstring>
#include <string>

namespace {

LRESULT CALLBACK dropTargetProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_DROPFILES: {
        HDROP drop = reinterpret_cast<HDROP>(wparam);
        const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
        std::string names;
        for (UINT i = 0; i < count; ++i) {
            char name[MAX_PATH] = {};
            DragQueryFileA(drop, i, name, MAX_PATH);
            names += (i ? "\n" : "") + std::string(name);
        }
        DragFinish(drop);
        MessageBoxA(hwnd, names.c_str(), "dropped", MB_OK);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(3); return 0;
    default: return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

int dropTarget() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = dropTargetProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ProbeFixture";
    RegisterClassA(&windowClass);
    CreateWindowExA(WS_EX_ACCEPTFILES, "ProbeFixture", "drop here", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                    nullptr, nullptr, windowClass.hInstance, nullptr);
    MSG msg = {};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "cmdline") == 0) return MessageBoxA(nullptr, GetCommandLineA(), "cmdline", MB_OK);
    if (std::strcmp(mode, "yesno") == 0) return MessageBoxA(nullptr, "Go on?", "question", MB_YESNO | MB_ICONQUESTION);
    if (std::strcmp(mode, "droptarget") == 0) return dropTarget();
    if (std::strcmp(mode, "titled") == 0 && argc > 2) return MessageBoxA(nullptr, "titled", argv[2], MB_OK);
    return 100;
}
