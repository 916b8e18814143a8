// IF WINDOW title: true when a window whose caption contains the title exists.
#pragma once

#include "base/Condition.h"

namespace zemok {

ConditionOutcome windowCondition(CommandContext& ctx, const std::optional<ShortString>& title); // WINDOW title

} // namespace zemok
