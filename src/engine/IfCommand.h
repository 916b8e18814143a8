// IF [NOT] condition then-part
#pragma once

#include "base/CommandContext.h"

namespace zemok {

// A condition that holds leaves its then-part in ctx.line.line and asks the loop to run it.
Flow runIf(CommandContext& ctx);

} // namespace zemok
