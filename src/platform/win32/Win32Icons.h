// Win32 backend: the program's own and the stock icons, the icons held in files, the window's icon.
#pragma once

#include "platform/Icons.h"

#include <windows.h>

namespace zemok::win32 {

class Win32Icons : public Icons {
  public:
    explicit Win32Icons(HINSTANCE instance) : instance_(instance) {}
    IconHandle loadProgramIcon(const std::string& name) override;
    IconHandle loadStockIcon(int id) override;
    IconHandle extractIcon(const std::string& file, int index) override;
    void destroyIcon(IconHandle icon) override;
    void setWindowIcon(WindowHandle window, IconHandle icon) override;

  private:
    HINSTANCE instance_;
};

} // namespace zemok::win32
