// The conditions of IF. The condition table takes each condition's operand from the front of
// ctx.line.argument, by what the condition takes, and hands it to the condition's handler; the
// then-part is what is left. The outcome is the comparison's result, or none for a malformed
// condition, which is false with and without NOT.
#pragma once

#include "base/CommandContext.h"

#include <optional>

namespace zemok {

using ConditionOutcome = std::optional<bool>;
// `operand` is none when the text after the keyword holds no operand of the condition's form;
// the handler decides what that leaves behind (most give none at once).
using ConditionHandler = ConditionOutcome (*)(CommandContext&, const std::optional<ShortString>& operand);

} // namespace zemok
