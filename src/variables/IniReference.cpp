#include "variables/IniReference.h"

namespace zemok {

bool isIniReference(std::string_view name) {
    std::size_t bar = name.find('|');
    return bar != std::string_view::npos && name.find('|', bar + 1) != std::string_view::npos;
}

// INI files are not reached yet: a reference reads as empty and a write changes nothing.
ShortString readIniReference(Interpreter&, std::string_view) { return ShortString(); }
void writeIniReference(Interpreter&, std::string_view, std::string_view) {}

} // namespace zemok
