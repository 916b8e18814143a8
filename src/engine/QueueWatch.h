// A script that runs without waiting would never look at its messages, so the icon's Close and
// a QUIT from another copy could not reach it. Between lines the run loop pumps the queue once
// 50 ms have passed since its last pass (by the loop or by a wait): a tick count read a line,
// and a pass over the queue twenty times a second at most.
#pragma once

#include "base/Interpreter.h"

#include <cstdint>

namespace zemok {

constexpr std::uint32_t queueLookEveryMs = 50;

// The handlers a pass runs may set closing (a close, or a WM_QUIT, which ends the program).
void lookAtQueueWhenDue(Interpreter& interpreter);

} // namespace zemok
