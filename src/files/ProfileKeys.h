// findProfileKey: the first key of a WIN.INI section whose name contains a given text; and a
// single WIN.INI value read with a limit on its length.
#pragma once

#include "base/ShortString.h"
#include "platform/Platform.h"

#include <optional>

namespace zemok {

// A section's key list is read into 1024 bytes; only the keys that fit are searched.
constexpr std::size_t profileKeyListSize = 1024;

// Both sides are compared in upper case; the key found is returned in upper case.
std::optional<ShortString> findProfileKey(Profiles& profiles, const std::string& section, std::string_view name);

// GetProfileString into a buffer of `limit` characters: a longer value keeps its first `limit`.
ShortString readProfileValue(Profiles& profiles, const std::string& section, const std::string& key,
                             const std::string& defaultValue, std::size_t limit);

} // namespace zemok
