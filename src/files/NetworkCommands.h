// NETADD and NETSTOP: connecting and cancelling network connections. Both store the network
// result in errorLevel; NETADD reports the connected local name in $NET.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"

namespace zemok {

void runNetAdd(Interpreter& interpreter, ParsedLine& line);
void runNetStop(Interpreter& interpreter, ParsedLine& line);

} // namespace zemok
