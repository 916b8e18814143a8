#include "platform/sim/SimSchedule.h"

namespace zemok::sim {

void openWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption, const std::string& className,
                  std::optional<std::uint64_t> closeTakesMs) {
    desktop.schedule(atMs, [&desktop, caption, className, closeTakesMs] {
        SimWindow w;
        w.caption = caption;
        w.className = className;
        w.closeTakesMs = closeTakesMs;
        w.visible = true;
        w.rect = {10, 10, 410, 310};
        desktop.addWindow(w);
    });
}

void closeWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption) {
    desktop.schedule(atMs, [&desktop, caption] {
        // The search runs at atMs, so it finds windows opened after the scheduling call, and does
        // nothing when no caption matches.
        for (const SimWindow& w : desktop.windows)
            if (w.caption == caption) {
                desktop.removeWindow(w.handle);
                return;
            }
    });
}

void closeWhenAsked(SimDesktop& desktop, WindowHandle window) {
    const SimWindow* asked = desktop.window(window);
    if (!asked || !asked->closeTakesMs) return;
    if (*asked->closeTakesMs == 0) return desktop.removeWindow(window); // gone before the next look
    desktop.schedule(desktop.nowMs + *asked->closeTakesMs, [&desktop, window] {
        if (desktop.window(window)) desktop.removeWindow(window);
    });
}

} // namespace zemok::sim
