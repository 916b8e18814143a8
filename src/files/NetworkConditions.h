// IF REMOTE name and IF NETPORT device: the conditions on network connections. Both report the
// local device in $NET; a network failure sets errorLevel 2.
#pragma once

#include "base/Condition.h"

namespace zemok {

// The error level is 0 once they start, also when the operand is missing.
ConditionOutcome remoteCondition(CommandContext& ctx, const std::optional<ShortString>& name);    // REMOTE name
ConditionOutcome netportCondition(CommandContext& ctx, const std::optional<ShortString>& device); // NETPORT device

} // namespace zemok
