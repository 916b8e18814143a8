// WIN.INI of a simulated program: the desktop's profile of that name in the Windows directory.
#include "platform/sim/SimProcess.h"

namespace zemok::sim {

std::string SimProcess::winIniKeyList(const std::string& section, const std::string& defaultValue,
                                      std::size_t bufferSize) {
    auto file = desktop_.profiles.find(desktop_.profilePath("WIN.INI"));
    if (file == desktop_.profiles.end()) return defaultValue;
    auto keys = file->second.find(SimDesktop::fold(section));
    if (keys == file->second.end() || keys->second.empty()) return defaultValue;
    // Each name with its zero byte, while there is room for it and the final second zero.
    std::string list;
    for (const auto& entry : keys->second) {
        if (list.size() + entry.first.size() + 2 > bufferSize) break;
        list += entry.first;
        list += '\0';
    }
    return list;
}

bool SimProcess::writeProfile(const std::string& section, const std::optional<std::string>& key,
                              const std::optional<std::string>& value) {
    auto& sections = desktop_.profiles[desktop_.profilePath("WIN.INI")];
    if (!key) {
        sections.erase(SimDesktop::fold(section));
    } else if (!value) {
        sections[SimDesktop::fold(section)].erase(SimDesktop::fold(*key));
    } else {
        desktop_.setProfile("WIN.INI", section, *key, *value);
    }
    return true;
}

} // namespace zemok::sim
