/*
 * Describes one system menu item per message as a global atom, which any process in the session
 * can read by number. The environment is asked once, when the probe is requested, and the answer
 * function then runs inside the process that owns the menu.
 */
#include "platform/win32/testhooks/Win32MenuProbe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zemok::win32 {

namespace {

constexpr std::size_t maxAtomName = 255;

bool probeSwitchedOn() {
    const char* value = std::getenv("ZEMOK_MENU_PROBE");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// The atom's name is cut to what an atom holds; the tests' labels are shorter.
LRESULT answerMenuProbe(HWND window, WPARAM index) {
    HMENU menu = GetSystemMenu(window, FALSE);
    // With no menu the count is -1, and the answer is 0 as for an index past the end.
    int count = menu ? GetMenuItemCount(menu) : -1;
    if (count < 0 || index >= static_cast<WPARAM>(count)) return 0;
    UINT position = static_cast<UINT>(index);
    char text[256] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    // Ten digits, eight hex digits, two tabs and the final zero make 21 bytes at most.
    char head[32];
    std::snprintf(head, sizeof head, "%u\t%x\t", GetMenuItemID(menu, static_cast<int>(position)),
                  GetMenuState(menu, position, MF_BYPOSITION));
    std::string name = std::string(head) + text;
    if (name.size() > maxAtomName) name.resize(maxAtomName);
    return GlobalAddAtomA(name.c_str());
}

} // namespace

ExtraWindowMessage menuProbeOfEnvironment() {
    if (!probeSwitchedOn()) return {};
    return {RegisterWindowMessageA("ZemokMenuProbe"), answerMenuProbe};
}

} // namespace zemok::win32
