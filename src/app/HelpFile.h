// The help file: looked for at start-up (its full name becomes $HELP) and by the About box.
#pragma once

namespace zemok {

inline constexpr const char* helpFileName = "zemok.hlp";

} // namespace zemok
