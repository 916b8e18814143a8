/*
 * Asks Windows for the key name in a keystroke message's lParam: at most 50 characters, empty on
 * failure.
 */
#include "platform/win32/Win32Keyboard.h"

#include <windows.h>

namespace zemok::win32 {

std::string Win32Keyboard::keyName(std::intptr_t keyData) {
    char buffer[51];
    int n = GetKeyNameTextA(static_cast<LONG>(keyData), buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

} // namespace zemok::win32
