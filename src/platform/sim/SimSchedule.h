// Windows of other programs that open and close at scheduled virtual times.
#pragma once

#include "platform/sim/SimDesktop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zemok::sim {

// Opens a visible window on top of the others at `atMs`.
void openWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption,
                  const std::string& className = "SimWindow", std::optional<std::uint64_t> closeTakesMs = std::nullopt);
// Closes the topmost window whose caption is exactly `caption` at `atMs`.
void closeWindowAt(SimDesktop& desktop, std::uint64_t atMs, const std::string& caption);
// The window was asked to close: one that answers a close (closeTakesMs) goes when its time is up.
void closeWhenAsked(SimDesktop& desktop, WindowHandle window);

} // namespace zemok::sim
