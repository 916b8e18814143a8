// Win32 backend: other programs' windows in Z order, their class names and visibility.
#pragma once

#include "platform/DesktopWindows.h"

namespace zemok::win32 {

class Win32DesktopWindows : public DesktopWindows {
  public:
    WindowHandle parentOf(WindowHandle window) override;
    WindowHandle firstAtLevel(WindowHandle window) override;
    WindowHandle lastAtLevel(WindowHandle window) override;
    WindowHandle nextAtLevel(WindowHandle window) override;
    std::string className(WindowHandle window) override;
    bool isVisible(WindowHandle window) override;
    void setActiveWindow(WindowHandle window) override;
    void arrangeDesktopIcons() override;
};

} // namespace zemok::win32
