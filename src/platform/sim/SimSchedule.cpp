/*
 * Both functions only schedule a callback for atMs, so the texts are captured by value, while the
 * desktop is captured by reference and must outlive the callback.
 */
#include "platform/sim/SimSchedule.h"

namespace zemok::sim {

void openWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption, const std::string& className) {
    desktop.schedule(atMs, [&desktop, caption, className] {
        SimWindow w;
        w.caption = caption;
        w.className = className;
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

} // namespace zemok::sim
