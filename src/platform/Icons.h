// Icons: the program's own, the system's stock icons and a file's icons, the icon the main
// window shows, and destroying an icon. The program's own and the stock icons are shared: they
// belong to the system and are never destroyed. Only an icon taken from a file is the
// program's own to destroy.
#pragma once

#include "platform/Handles.h"

#include <string>

namespace zemok {

class Icons {
  public:
    virtual ~Icons() = default;
    virtual IconHandle loadProgramIcon(const std::string& name) = 0; // LoadIcon of a resource: shared
    virtual IconHandle loadStockIcon(int id) = 0;                    // LoadIcon with no instance (IDI_...): shared
    // ExtractIcon: the file's icon number `index`; 0 when it has none, 1 when the file is no
    // icon, executable or library file. An icon above 1 is the program's, to be destroyed.
    virtual IconHandle extractIcon(const std::string& file, int index) = 0;
    virtual void destroyIcon(IconHandle icon) = 0; // only an icon extractIcon gave
    // Hands the icon to the window manager too: today's desktops draw a minimised window's icon
    // themselves instead of asking the window to paint it.
    virtual void setWindowIcon(WindowHandle window, IconHandle icon) = 0;
};

} // namespace zemok
