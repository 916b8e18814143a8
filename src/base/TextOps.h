// Case folding and trimming used everywhere: only a-z are ever folded, so accented letters and
// bytes above 127 pass unchanged.
#pragma once

#include "base/ShortString.h"

namespace zemok {

char upperChar(char ch);
ShortString upperCase(std::string_view text);
ShortString trimLeftChar(ShortString text, char ch);
ShortString trimRightChar(ShortString text, char ch);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace zemok
