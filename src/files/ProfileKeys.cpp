/*
 * Finds a WIN.INI key by part of its name, and reads a single value cut to a length; neither
 * function keeps state between calls.
 */
#include "files/ProfileKeys.h"

#include "base/TextOps.h"

namespace zemok {

std::optional<ShortString> findProfileKey(Profiles& profiles, const std::string& section, std::string_view name) {
    std::string list = profiles.winIniKeyList(section, ",,", profileKeyListSize);
    ShortString wanted = upperCase(name);
    std::size_t from = 0;
    while (from < list.size()) {
        std::size_t end = list.find('\0', from);
        // The last name may lack its zero byte, as the default ",," does; it then runs to the end
        // of the list.
        if (end == std::string::npos) end = list.size();
        ShortString key = upperCase(std::string_view(list).substr(from, end - from));
        if (!key.empty() && key.contains(wanted)) return key;
        from = end + 1;
    }
    return std::nullopt;
}

ShortString readProfileValue(Profiles& profiles, const std::string& section, const std::string& key,
                             const std::string& defaultValue, std::size_t limit) {
    ShortString value = profiles.readProfile(section, key, defaultValue);
    value.cut(limit);
    return value;
}

} // namespace zemok
