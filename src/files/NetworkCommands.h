// NETADD and NETSTOP: connecting and cancelling network connections. Both store the network
// result in errorLevel; NETADD reports the connected local name in $NET.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runNetAdd(CommandContext& ctx);
Flow runNetStop(CommandContext& ctx);
// The password a NETADD line (expanded) passes; empty for another line or none. It is always
// the end of the line, so a log can hide it.
ShortString netAddPassword(const ShortString& line);

} // namespace zemok
