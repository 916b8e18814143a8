// WAIT (seconds, ON, OFF, DROP), WAITOPEN and WAITCLOSE.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runWait(CommandContext& ctx);      // WAIT seconds | ON | OFF | DROP
Flow runWaitOpen(CommandContext& ctx);  // WAITOPEN [seconds] title
Flow runWaitClose(CommandContext& ctx); // WAITCLOSE [seconds] title

} // namespace zemok
