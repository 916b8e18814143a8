// IF REMOTE name and IF NETPORT device: the conditions on network connections. Both report the
// local device in $NET; a network failure sets errorLevel 2.
#pragma once

#include "base/Condition.h"

namespace zemok {

ConditionOutcome remoteCondition(CommandContext& ctx);  // REMOTE name
ConditionOutcome netportCondition(CommandContext& ctx); // NETPORT device

} // namespace zemok
