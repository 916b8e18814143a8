// locateFile: a name from a script (plain name, path, pattern, or directory ending in "\")
// turned into the full name of an existing file or directory.
#pragma once

#include "base/ShortString.h"
#include "platform/Platform.h"

namespace zemok {

struct FoundFile {
    bool found = false;
    ShortString fullName; // empty when not found
};

// Read-only, hidden, system, volume label, directory and archive entries all match.
constexpr unsigned anyFileAttribute = 0x3F;

FoundFile locateFile(Platform& platform, const ShortString& name);

} // namespace zemok
