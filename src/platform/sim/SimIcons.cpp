// Stock icons and the icons held in files, as the simulated desktop hands them out.
#include "platform/sim/SimProcess.h"

namespace zemok::sim {

IconHandle SimProcess::loadStockIcon(int id) { return stockIconHandle(id); }

IconHandle SimProcess::extractIcon(const std::string& file, int index) {
    auto it = desktop_.fileIcons.find(SimDesktop::fold(file));
    if (it == desktop_.fileIcons.end()) return 1;
    if (index >= it->second) return 0;
    liveIcons.push_back(++nextIcon_);
    extractedIcons.push_back(nextIcon_);
    return nextIcon_;
}

} // namespace zemok::sim
