#include "platform/win32/Win32Icons.h"

#include <shellapi.h>

namespace zemok::win32 {

IconHandle Win32Icons::loadStockIcon(int id) {
    return reinterpret_cast<IconHandle>(LoadIconA(nullptr, MAKEINTRESOURCEA(id)));
}

IconHandle Win32Icons::extractIcon(const std::string& file, int index) {
    return reinterpret_cast<IconHandle>(ExtractIconA(instance_, file.c_str(), static_cast<UINT>(index)));
}

} // namespace zemok::win32
