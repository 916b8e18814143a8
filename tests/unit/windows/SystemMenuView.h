// The system menu of a simulated program as a user reads it: the items after the last
// separator (the script's entries, Help and About), joined by "|", a greyed one marked "(grey)".
#pragma once

#include "platform/WinApiValues.h"
#include "platform/sim/SimProcess.h"

#include <string>

namespace zemok::test {

inline std::string programMenuItems(const sim::SimProcess& process) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < process.systemMenuItems.size(); ++i)
        if (process.systemMenuItems[i].first == 0) start = i + 1;
    std::string view;
    for (std::size_t i = start; i < process.systemMenuItems.size(); ++i) {
        unsigned id = process.systemMenuItems[i].first;
        auto flags = process.menuItemFlags.find(id);
        bool grey = flags != process.menuItemFlags.end() && (flags->second & winapi::MF_GRAYED) != 0;
        view += (i == start ? "" : "|") + process.systemMenuItems[i].second + (grey ? "(grey)" : "");
    }
    return view;
}

} // namespace zemok::test
