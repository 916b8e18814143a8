// NETADD and NETSTOP: connecting and cancelling network connections. Both store the network
// result in errorLevel; NETADD reports the connected local name in $NET.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"

namespace zemok {

void runNetAdd(Interpreter& interpreter, ParsedLine& line);
void runNetStop(Interpreter& interpreter, ParsedLine& line);
// The password a NETADD line (expanded) passes; empty for another line or none. It is always
// the end of the line, so a log can hide it.
ShortString netAddPassword(const ShortString& line);

} // namespace zemok
