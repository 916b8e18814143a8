// The search for a plain file name (no drive, no directory): the current directory, the Windows
// directory, the system directory, the program's directory, then each directory of PATH in
// order. The first existing file wins.
#pragma once

#include "platform/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace zemok {

// The directories of a PATH value, in order; empty entries are skipped.
std::vector<std::string> pathDirectories(const std::string& pathValue);

// The full name of the file found, nothing when no place holds it.
std::optional<std::string> searchPlainName(Platform& platform, const std::string& name);

} // namespace zemok
