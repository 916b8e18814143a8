// The window class of this program's main window. CLOSE tells a window of this class (another
// copy of this program, or this one) to quit instead of asking it to close.
#pragma once

namespace zemok {

inline constexpr const char* mainWindowClassName = "ZemokOwn";

} // namespace zemok
