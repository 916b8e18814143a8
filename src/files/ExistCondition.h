// IF EXIST name: true when the file is found by the file lookup's search order.
#pragma once

#include "base/Condition.h"

namespace zemok {

ConditionOutcome existCondition(CommandContext& ctx, const std::optional<ShortString>& name); // EXIST name

} // namespace zemok
