// The key list of a WIN.INI section, as GetProfileString gives it for no key name.
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProfiles.h"

#include <algorithm>

namespace zemok::sim {

std::string SimProfiles::winIniKeyList(const std::string& section, const std::string& defaultValue,
                                       std::size_t bufferSize) {
    follow(winIniPath());
    auto file = files_.find(winIniPath());
    if (file == files_.end()) return defaultValue;
    auto named = std::find_if(file->second.begin(), file->second.end(),
                              [&](const Section& s) { return SimDesktop::fold(s.name) == SimDesktop::fold(section); });
    if (named == file->second.end() || named->keys.empty()) return defaultValue;
    // Each name with its zero byte, while there is room for it and the list's final second zero.
    std::string list;
    for (const Key& key : named->keys) {
        if (list.size() + key.name.size() + 2 > bufferSize) break;
        list += key.name;
        list += '\0';
    }
    return list;
}

} // namespace zemok::sim
