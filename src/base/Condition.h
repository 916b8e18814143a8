// The conditions of IF. Each works on the argument after its keyword (or on the whole argument
// for "=="), taking its operands from the front of ctx.line.argument and leaving the then-part.
// The outcome is the comparison's result, or none for a malformed condition, which is false
// with and without NOT.
#pragma once

#include "base/CommandContext.h"

#include <optional>

namespace zemok {

using ConditionOutcome = std::optional<bool>;
using ConditionHandler = ConditionOutcome (*)(CommandContext&);

} // namespace zemok
