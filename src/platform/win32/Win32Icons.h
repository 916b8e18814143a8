// Win32 backend: stock icons and the icons held in files.
#pragma once

#include "platform/Icons.h"

#include <windows.h>

namespace zemok::win32 {

class Win32Icons : public Icons {
  public:
    explicit Win32Icons(HINSTANCE instance) : instance_(instance) {}
    IconHandle loadStockIcon(int id) override;
    IconHandle extractIcon(const std::string& file, int index) override;

  private:
    HINSTANCE instance_;
};

} // namespace zemok::win32
