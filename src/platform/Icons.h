// Icons the program can show besides its own: the system's stock icons and a file's icons.
#pragma once

#include "platform/Platform.h"

#include <string>

namespace zemok {

class Icons {
  public:
    virtual ~Icons() = default;
    virtual IconHandle loadStockIcon(int id) = 0; // LoadIcon with no instance (IDI_...)
    // ExtractIcon: the file's icon number `index`; 0 when it has none, 1 when the file is no
    // icon, executable or library file.
    virtual IconHandle extractIcon(const std::string& file, int index) = 0;
};

} // namespace zemok
