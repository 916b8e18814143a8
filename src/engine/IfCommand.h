// IF [NOT] condition then-part
#pragma once

#include "base/CommandContext.h"

namespace zemok {

// IF's NOT: "NOT " at the front of the argument is taken, and the blanks before the condition
// (argumentUpper is left as it was).
bool takeNotFlag(ParsedLine& line);

// A condition that holds leaves its then-part in ctx.line.line and asks the loop to run it.
Flow runIf(CommandContext& ctx);

} // namespace zemok
