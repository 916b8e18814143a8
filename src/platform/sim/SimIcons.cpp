// The icons of a simulated program: the program's own and the stock icons are shared and have
// fixed handles; an icon taken from a file is a new icon of this program until destroyed.
// Destroying anything else is what a real system would be harmed by, and is recorded.
#include "platform/sim/SimIcons.h"

#include <cstdio>

namespace zemok::sim {

namespace {

std::string hex(IconHandle icon) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(icon));
    return text;
}

} // namespace

// The program's resources hold one icon, MAIN (resource names are matched in any case).
IconHandle SimIcons::loadProgramIcon(const std::string& name) {
    if (desktop_.faults.fire(SeamCall::loadProgramIcon) || SimDesktop::fold(name) != "MAIN") return 0;
    sharedIcons_.insert(programIconHandle);
    return programIconHandle;
}

IconHandle SimIcons::loadStockIcon(int id) {
    if (desktop_.faults.fire(SeamCall::loadStockIcon)) return 0;
    sharedIcons_.insert(stockIconHandle(id));
    return stockIconHandle(id);
}

IconHandle SimIcons::extractIcon(const std::string& file, int index) {
    if (desktop_.faults.fire(SeamCall::extractIcon)) return 0;
    auto it = desktop_.fileIcons.find(SimDesktop::fold(file));
    if (it == desktop_.fileIcons.end()) return 1;
    if (index >= it->second) return 0;
    state_.liveIcons.push_back(++nextIcon_);
    state_.extractedIcons.push_back(nextIcon_);
    return nextIcon_;
}

void SimIcons::destroyIcon(IconHandle icon) {
    for (auto it = state_.liveIcons.begin(); it != state_.liveIcons.end(); ++it)
        if (*it == icon) {
            state_.liveIcons.erase(it);
            return;
        }
    bool shared = sharedIcons_.count(icon) > 0;
    state_.contractViolations.push_back((shared ? "DestroyIcon of the shared icon " : "DestroyIcon of no live icon ") +
                                        hex(icon));
}

void SimIcons::setWindowIcon(WindowHandle, IconHandle icon) { state_.shownIcon = icon; }

} // namespace zemok::sim
