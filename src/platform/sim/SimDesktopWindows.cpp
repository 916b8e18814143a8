// The simulated desktop's windows seen from one program: Z order, class names, visibility.
#include "platform/sim/SimProcess.h"

namespace zemok::sim {

// Every simulated window is a top-level window.
WindowHandle SimProcess::parentOf(WindowHandle) { return 0; }

WindowHandle SimProcess::firstAtLevel(WindowHandle) {
    return desktop_.windows.empty() ? 0 : desktop_.windows.front().handle;
}

WindowHandle SimProcess::lastAtLevel(WindowHandle) {
    return desktop_.windows.empty() ? 0 : desktop_.windows.back().handle;
}

WindowHandle SimProcess::nextAtLevel(WindowHandle window) {
    auto& windows = desktop_.windows;
    for (std::size_t i = 0; i + 1 < windows.size(); ++i)
        if (windows[i].handle == window) return windows[i + 1].handle;
    return 0;
}

std::string SimProcess::className(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w ? w->className.substr(0, 255) : std::string();
}

bool SimProcess::isVisible(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w && w->visible;
}

void SimProcess::setActiveWindow(WindowHandle window) { activations.push_back(window); }

void SimProcess::arrangeDesktopIcons() { ++iconArrangements; }

} // namespace zemok::sim
