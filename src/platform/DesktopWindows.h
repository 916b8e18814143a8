// The desktop's windows as a script sees other programs' windows: their order in Z order, their
// class names and visibility, activation and the arrangement of the desktop's icons.
#pragma once

#include "platform/Handles.h"

#include <string>

namespace zemok {

class DesktopWindows {
  public:
    virtual ~DesktopWindows() = default;
    virtual WindowHandle parentOf(WindowHandle window) = 0;     // GetParent; 0 for a top-level window
    virtual WindowHandle firstAtLevel(WindowHandle window) = 0; // GetWindow(GW_HWNDFIRST): topmost first
    virtual WindowHandle lastAtLevel(WindowHandle window) = 0;  // GetWindow(GW_HWNDLAST)
    virtual WindowHandle nextAtLevel(WindowHandle window) = 0;  // GetNextWindow(GW_HWNDNEXT); 0 after the last
    virtual std::string className(WindowHandle window) = 0;     // GetClassName, at most 255 characters
    virtual bool isVisible(WindowHandle window) = 0;            // IsWindowVisible
    virtual void setActiveWindow(WindowHandle window) = 0;
    virtual void arrangeDesktopIcons() = 0; // ArrangeIconicWindows of the desktop window
};

} // namespace zemok
