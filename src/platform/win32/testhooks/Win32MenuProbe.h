// The test build's menu probe (zemok-test.exe only, never the shipped program): lets another
// process read the main window's system menu. Wine keeps a menu inside the process that owns it,
// so no other process can read its items; with the environment variable ZEMOK_MENU_PROBE=1 the
// main window answers a registered message instead.
//
//   SendMessage(window, RegisterWindowMessage("ZemokMenuProbe"), index, 0)
//
// answers a global atom named "<command id>\t<GetMenuState in hex>\t<text>" for the item at that
// position (the caller reads it and deletes it), or 0 past the last item.
#pragma once

#include "platform/win32/Win32Windows.h"

namespace zemok::win32 {

// The probe as the main window's extra message, or none when the environment does not ask for it.
ExtraWindowMessage menuProbeOfEnvironment();

} // namespace zemok::win32
