// menuprobe: the open popup menu as another process sees it, and a fixture window whose system
// menu is trimmed as zemok.exe trims its icon's menu, for the end-to-end tests of menus.
//
//   menuprobe popup <timeout-ms>         waits for a visible popup menu (class "#32768") and
//                                        prints "popup <left> <top> <right> <bottom>"
//   menuprobe gone <timeout-ms>          waits until no popup menu is visible
//   menuprobe fixture <caption> <flags>  an iconic window <caption> whose system menu keeps
//                                        Move and Close, then gets a separator, "Help" (135) and
//                                        "About...." (137) appended with the MF_ flags <flags>;
//                                        WM_CLOSE ends it
//
// A system menu cannot be read from another process under Wine; its popup window can be seen,
// and its height grows with each item it shows. Numbers may be decimal or 0x hex.
// Exit codes: 0 done, 1 not found or timed out, 2 wrong use.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kDone = 0, kNotFound = 1, kUsage = 2;

HWND visiblePopup() {
    for (HWND hwnd = FindWindowExA(nullptr, nullptr, "#32768", nullptr); hwnd;
         hwnd = FindWindowExA(nullptr, hwnd, "#32768", nullptr))
        if (IsWindowVisible(hwnd)) return hwnd;
    return nullptr;
}

int waitPopup(DWORD timeoutMs, bool wantShown) {
    const DWORD start = GetTickCount();
    for (;;) {
        HWND popup = visiblePopup();
        if (wantShown && popup) {
            RECT r = {};
            GetWindowRect(popup, &r);
            std::printf("popup\t%ld\t%ld\t%ld\t%ld\n", r.left, r.top, r.right, r.bottom);
            return kDone;
        }
        if (!wantShown && !popup) return kDone;
        if (GetTickCount() - start >= timeoutMs) return kNotFound;
        Sleep(50);
    }
}

LRESULT CALLBACK fixtureProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

int fixture(const char* caption, UINT flags) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = fixtureProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "MenuProbeFixture";
    RegisterClassA(&windowClass);
    HWND hwnd = CreateWindowExA(0, "MenuProbeFixture", caption, WS_OVERLAPPEDWINDOW | WS_MINIMIZE, 0, 0, 300, 200,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    for (UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_SIZE, SC_RESTORE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
    AppendMenuA(menu, MF_SEPARATOR | flags, 0, nullptr);
    AppendMenuA(menu, MF_STRING | flags, 135, "Help");
    AppendMenuA(menu, MF_STRING | flags, 137, "About....");
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    MSG msg = {};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return kDone;
}

bool number(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 0);
    return *text != '\0' && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    unsigned long value = 0;
    if (argc == 3 && std::strcmp(argv[1], "popup") == 0 && number(argv[2], value)) return waitPopup(value, true);
    if (argc == 3 && std::strcmp(argv[1], "gone") == 0 && number(argv[2], value)) return waitPopup(value, false);
    if (argc == 4 && std::strcmp(argv[1], "fixture") == 0 && number(argv[3], value))
        return fixture(argv[2], static_cast<UINT>(value));
    return kUsage;
}
