// The root a file name lies under: its drive ("C:") or its network share ("\\SERVER\SHARE").
#pragma once

#include <string>

namespace zemok {

// The root of `name`, in upper case; a name without a drive or share of its own lies under the
// root of `currentDirectory` (a full name). Both separators count, "\" and "/".
std::string pathRoot(const std::string& name, const std::string& currentDirectory);

// Whether the two names lie under one root, as a rename must: the DOS rename service moves a
// file within one drive only, and never from one share to another.
bool sameRoot(const std::string& a, const std::string& b, const std::string& currentDirectory);

} // namespace zemok
