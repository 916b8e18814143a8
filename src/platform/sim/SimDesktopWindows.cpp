// The simulated desktop's windows seen from one program: Z order, class names, visibility.
#include "platform/sim/SimWindows.h"

namespace zemok::sim {

// Every simulated window is a top-level window.
WindowHandle SimDesktopWindows::parentOf(WindowHandle) { return 0; }

// The argument is ignored: with no parents, all windows share one level, and the first is the
// front of the Z order.
WindowHandle SimDesktopWindows::firstAtLevel(WindowHandle) {
    return desktop_.windows.empty() ? 0 : desktop_.windows.front().handle;
}

WindowHandle SimDesktopWindows::lastAtLevel(WindowHandle) {
    return desktop_.windows.empty() ? 0 : desktop_.windows.back().handle;
}

// The last window and an unknown one both give 0, which ends a walk. Writing i + 1 < size also
// keeps an empty list from wrapping below zero.
WindowHandle SimDesktopWindows::nextAtLevel(WindowHandle window) {
    auto& windows = desktop_.windows;
    for (std::size_t i = 0; i + 1 < windows.size(); ++i)
        if (windows[i].handle == window) return windows[i + 1].handle;
    return 0;
}

std::string SimDesktopWindows::className(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w ? w->className.substr(0, 255) : std::string();
}

bool SimDesktopWindows::isVisible(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w && w->visible;
}

// The call is only recorded; the Z order stays as it was.
void SimDesktopWindows::setActiveWindow(WindowHandle window) { state_.activations.push_back(window); }

void SimDesktopWindows::arrangeDesktopIcons() { ++state_.iconArrangements; }

} // namespace zemok::sim
