/*
 * Answers questions about windows by passing each one straight to the system, converting handles
 * on the way in and out. No state is kept, so a walk reflects the Z order at the moment of each
 * call.
 */
#include "platform/win32/Win32DesktopWindows.h"

#include "platform/win32/Win32Windows.h"

namespace zemok::win32 {

// For a top-level window the system gives its owner, if it has one, and otherwise null.
WindowHandle Win32DesktopWindows::parentOf(WindowHandle window) { return fromHwnd(GetParent(toHwnd(window))); }

WindowHandle Win32DesktopWindows::firstAtLevel(WindowHandle window) {
    return fromHwnd(GetWindow(toHwnd(window), GW_HWNDFIRST));
}

WindowHandle Win32DesktopWindows::lastAtLevel(WindowHandle window) {
    return fromHwnd(GetWindow(toHwnd(window), GW_HWNDLAST));
}

// Null after the last window of the level, which ends a walk.
WindowHandle Win32DesktopWindows::nextAtLevel(WindowHandle window) {
    return fromHwnd(GetWindow(toHwnd(window), GW_HWNDNEXT));
}

// A failed call gives a length of 0 and so an empty name; the unfilled buffer is never read.
std::string Win32DesktopWindows::className(WindowHandle window) {
    char buffer[256];
    int n = GetClassNameA(toHwnd(window), buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

bool Win32DesktopWindows::isVisible(WindowHandle window) { return IsWindowVisible(toHwnd(window)) != 0; }

void Win32DesktopWindows::setActiveWindow(WindowHandle window) { SetActiveWindow(toHwnd(window)); }

void Win32DesktopWindows::arrangeDesktopIcons() { ArrangeIconicWindows(GetDesktopWindow()); }

} // namespace zemok::win32
