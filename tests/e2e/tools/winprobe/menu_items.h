// winprobe menu: the system menu of the test build zemok-test.exe started with ZEMOK_MENU_PROBE=1, item by item.
#pragma once

#include "commands.h"

namespace winprobe {

// menu <class|""> <caption-part>: a record "item <id> <state> <text>" for each item of the
// window's system menu, in menu order (<state> is GetMenuState, hex). Not found when no such
// window answers the probe.
int menuItems(const Args& a, Answer& answer);

} // namespace winprobe
