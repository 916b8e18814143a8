/*
 * Carries out window and menu requests by turning the opaque handles back into HWND and HMENU and
 * making the matching Win32 call at once. No state is kept here between calls. Most failures are
 * not reported: setters return nothing, and queries fall back to an empty text or a zero
 * rectangle.
 */
#include "platform/win32/Win32Windows.h"

#include <shellapi.h>

namespace zemok::win32 {

namespace {

// MF_SYSMENU marked an item of a system menu in Windows 3.1; Win32 knows the system menu by its
// handle and reads the same bit as MFT_RIGHTORDER, with which Wine does not show the item at
// all. So the flag is dropped here and never reaches AppendMenu.
UINT win32MenuFlags(unsigned flags) {
    // A separator with this mark, 0x2800, comes out as 0x0800, plain MF_SEPARATOR.
    constexpr unsigned win16SystemMenuFlag = 0x2000;
    return flags & ~win16SystemMenuFlag;
}

} // namespace

void Win32Windows::setWindowText(WindowHandle window, const std::string& text) {
    SetWindowTextA(toHwnd(window), text.c_str());
}

// A title longer than 255 characters is cut. An empty result means either no title or a failed
// call.
std::string Win32Windows::windowText(WindowHandle window) {
    char buffer[256];
    int n = GetWindowTextA(toHwnd(window), buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void Win32Windows::showWindow(WindowHandle window, int showCommand) { ShowWindow(toHwnd(window), showCommand); }

void Win32Windows::setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                                unsigned flags) {
    SetWindowPos(toHwnd(window), toHwnd(insertAfter), x, y, cx, cy, flags);
}

Rect Win32Windows::windowRect(WindowHandle window) {
    // Zeroed first, so a failed GetWindowRect yields an empty rectangle instead of stray values.
    RECT r = {};
    GetWindowRect(toHwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

bool Win32Windows::isEnabled(WindowHandle window) { return IsWindowEnabled(toHwnd(window)) != 0; }

// The order matters: UpdateWindow sends WM_PAINT straight to the window procedure, but only if
// some area is invalid. The repaint therefore does not wait for a message loop.
void Win32Windows::redrawNow(WindowHandle window) {
    InvalidateRect(toHwnd(window), nullptr, TRUE);
    UpdateWindow(toHwnd(window));
}

// True means the message was queued, not that it was handled, so anything lParam points to must
// still exist when the window gets to it.
bool Win32Windows::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessageA(toHwnd(window), message, wParam, lParam) != 0;
}

int Win32Windows::systemMetric(int index) { return GetSystemMetrics(index); }

void Win32Windows::dragAcceptFiles(WindowHandle window, bool accept) { DragAcceptFiles(toHwnd(window), accept); }

MenuHandle Win32Windows::systemMenu(WindowHandle window) {
    // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE would
    // throw earlier changes away and restore the standard menu.
    return reinterpret_cast<MenuHandle>(GetSystemMenu(toHwnd(window), FALSE));
}

void Win32Windows::deleteMenuCommand(MenuHandle menu, unsigned id) {
    DeleteMenu(reinterpret_cast<HMENU>(menu), id, MF_BYCOMMAND);
}

void Win32Windows::appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) {
    // A separator has no text, so whatever the caller passed is dropped.
    bool separator = (flags & MF_SEPARATOR) != 0;
    AppendMenuA(reinterpret_cast<HMENU>(menu), win32MenuFlags(flags), id, separator ? nullptr : text.c_str());
}

void Win32Windows::enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) {
    // MF_BYCOMMAND is 0 and cannot cancel MF_BYPOSITION: with that bit in flags, id would be taken
    // as a position.
    EnableMenuItem(reinterpret_cast<HMENU>(menu), id, MF_BYCOMMAND | flags);
}

} // namespace zemok::win32
