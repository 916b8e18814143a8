/*
 * Loads, extracts and destroys icons and sets a window's large and small icon, passing HICONs
 * around as IconHandle values.
 */
#include "platform/win32/Win32Icons.h"

#include <shellapi.h>

namespace zemok::win32 {

IconHandle Win32Icons::loadProgramIcon(const std::string& name) {
    return reinterpret_cast<IconHandle>(LoadIconA(instance_, name.c_str()));
}

IconHandle Win32Icons::loadStockIcon(int id) {
    return reinterpret_cast<IconHandle>(LoadIconA(nullptr, MAKEINTRESOURCEA(id)));
}

// An index of -1 becomes 0xFFFFFFFF, which asks for the number of icons instead of a handle; a
// file that cannot hold icons gives 1.
IconHandle Win32Icons::extractIcon(const std::string& file, int index) {
    return reinterpret_cast<IconHandle>(ExtractIconA(instance_, file.c_str(), static_cast<UINT>(index)));
}

// For icons from extractIcon; those LoadIcon gives are shared and stay with the system.
void Win32Icons::destroyIcon(IconHandle icon) { DestroyIcon(reinterpret_cast<HICON>(icon)); }

void Win32Icons::setWindowIcon(WindowHandle window, IconHandle icon) {
    HWND hwnd = reinterpret_cast<HWND>(window);
    SendMessageA(hwnd, WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon));
    SendMessageA(hwnd, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(icon));
}

} // namespace zemok::win32
