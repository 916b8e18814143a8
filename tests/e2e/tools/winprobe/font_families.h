// winprobe's look at the fonts programs in the prefix can use.
#pragma once

#include "commands.h"

namespace winprobe {

//   font-family <face name>
// font <face name> <FOUND|MISSING>    whether EnumFontFamiliesEx knows a family of that name
// (exit code 0 when found, 1 when missing)
int fontFamily(const Args& args, Answer& answer);

} // namespace winprobe
