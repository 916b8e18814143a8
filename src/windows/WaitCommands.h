// WAIT (seconds, ON, OFF, DROP), WAITOPEN and WAITCLOSE.
#pragma once

#include "base/CommandContext.h"

#include <optional>
#include <string_view>

namespace zemok {

enum class WaitWord { on, off, drop };

// WAIT's words in the order they are tried: each is a prefix (WAIT offline switches waiting off,
// WAIT once switches it on).
constexpr std::string_view waitWords[] = {"ON", "OFF", "DROP"};

// The word WAIT's upper-case argument begins with; none for anything else (seconds).
std::optional<WaitWord> waitWordOf(std::string_view upperArgument);

Flow runWait(CommandContext& ctx);      // WAIT seconds | ON | OFF | DROP
Flow runWaitOpen(CommandContext& ctx);  // WAITOPEN [seconds] title
Flow runWaitClose(CommandContext& ctx); // WAITCLOSE [seconds] title

} // namespace zemok
