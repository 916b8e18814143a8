// Windows of other programs that open and close at scheduled virtual times.
#pragma once

#include "platform/sim/SimDesktop.h"

#include <cstdint>
#include <string>

namespace zemok::sim {

// Opens a visible window on top of the others at `atMs`.
void openWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption,
                  const std::string& className = "SimWindow");
// Closes the topmost window whose caption is exactly `caption` at `atMs`.
void closeWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption);

} // namespace zemok::sim
