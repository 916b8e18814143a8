// The expansion the system's expanding copy does: a file compressed for installation disks
// (the "SZDD" format: an LZ77 window of 4096 bytes that starts filled with blanks) is expanded,
// any other file is taken byte for byte.
#pragma once

#include <string>

namespace zemok::sim {

std::string expandedContent(const std::string& data);

} // namespace zemok::sim
