#include "variables/GlobalVariables.h"

namespace zemok {

// Globals are not shared yet: a global reads as empty and a write changes nothing.
ShortString readGlobal(Interpreter&, std::string_view) { return ShortString(); }
void writeGlobal(Interpreter&, std::string_view, std::string_view) {}

} // namespace zemok
