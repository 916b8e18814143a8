// The icons of a simulated program: the program's own and the stock icons are shared and have
// fixed handles; an icon taken from a file is a new icon of this program until destroyed.
// Destroying anything else is what a real system would be harmed by, and is recorded.
#include "platform/sim/SimProcess.h"

#include <cstdio>

namespace zemok::sim {

namespace {

std::string hex(IconHandle icon) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(icon));
    return text;
}

} // namespace

IconHandle SimProcess::loadProgramIcon(const std::string&) {
    sharedIcons_.insert(programIconHandle);
    return programIconHandle;
}

IconHandle SimProcess::loadStockIcon(int id) {
    sharedIcons_.insert(stockIconHandle(id));
    return stockIconHandle(id);
}

IconHandle SimProcess::extractIcon(const std::string& file, int index) {
    auto it = desktop_.fileIcons.find(SimDesktop::fold(file));
    if (it == desktop_.fileIcons.end()) return 1;
    if (index >= it->second) return 0;
    liveIcons.push_back(++nextIcon_);
    extractedIcons.push_back(nextIcon_);
    return nextIcon_;
}

void SimProcess::destroyIcon(IconHandle icon) {
    for (auto it = liveIcons.begin(); it != liveIcons.end(); ++it)
        if (*it == icon) {
            liveIcons.erase(it);
            return;
        }
    bool shared = sharedIcons_.count(icon) > 0;
    contractViolations.push_back((shared ? "DestroyIcon of the shared icon " : "DestroyIcon of no live icon ") +
                                 hex(icon));
}

void SimProcess::setWindowIcon(WindowHandle, IconHandle icon) { shownIcon = icon; }

} // namespace zemok::sim
