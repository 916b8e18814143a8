// NETADD and NETSTOP: connecting and cancelling network connections. Both store the network
// result in errorLevel; NETADD reports the connected local name in $NET.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runNetAdd(CommandContext& ctx);
Flow runNetStop(CommandContext& ctx);

} // namespace zemok
