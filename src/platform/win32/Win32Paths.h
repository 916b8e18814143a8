// Win32 backend: the full names of paths and the current directory, read whole however long.
#pragma once

#include <string>

namespace zemok::win32 {

// GetFullPathName; empty when the system cannot make one.
std::string fullPathOf(const std::string& path);
// GetCurrentDirectory; empty when the system cannot give it.
std::string currentDirectoryText();

} // namespace zemok::win32
