// What winprobe knows about other programs' windows, and how it finds them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace winprobe {

std::string className(HWND hwnd);
// A top-level caption as the window manager keeps it; never blocks on a hung program.
std::string caption(HWND hwnd);
// A control's text through WM_GETTEXT, which the system carries across processes.
std::string controlText(HWND hwnd);
DWORD processId(HWND hwnd);
std::string handleText(HWND hwnd);

// window <handle> <class> <caption> <visible> <iconic> <process-id>
std::string windowRecord(HWND hwnd);

std::vector<HWND> topLevelWindows();
std::vector<HWND> childWindows(HWND parent);

// A top-level window of that class (empty: any) whose caption holds the part.
HWND findWindow(const std::string& cls, const std::string& captionPart);
// A visible dialog (message boxes are dialogs too) with that caption, or its beginning when the
// wanted caption ends in '*': a user can see it.
HWND findDialog(const std::string& wanted);
// The button whose text, without its '&', is that text in any letter case.
HWND findButton(HWND dialog, const std::string& text);
// The static control that shows a box's text.
HWND boxTextControl(HWND box);

// Wine closes a desktop a second after the last program it counts has ended, at times while the
// probe still runs on it, and its window manager may end; the programs started after that are on
// a new desktop window, which a probe left on the old one never sees (it finds no window at all).
// The probe then ends at once with kDesktopGone, and its caller starts it again, on the desktop
// programs start on now.
void endIfDesktopGone();

// Calls find until it gives a window or the time is up.
template <typename Find> HWND waitFor(DWORD timeoutMs, Find find) {
    constexpr DWORD pollMs = 20;
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND hwnd = find()) return hwnd;
        endIfDesktopGone();
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(pollMs);
    }
}

} // namespace winprobe
