// The conditions IF knows: one table of {keyword, handler}, and "==" for everything else.
#pragma once

#include "base/Condition.h"

namespace zemok {

// Evaluates the condition at the front of ctx.line.argument, leaving the then-part behind it.
ConditionOutcome evaluateCondition(CommandContext& ctx);

} // namespace zemok
