// The conditions on texts and numbers: text1==text2, text1==>n and ERRORLEVEL n.
#pragma once

#include "base/Condition.h"

#include <cstddef>

namespace zemok {

// text1==text2, text1==>n; `equals` is where the first "==" lies in the argument.
ConditionOutcome compareCondition(CommandContext& ctx, std::size_t equals);
ConditionOutcome errorLevelCondition(CommandContext& ctx); // ERRORLEVEL n

} // namespace zemok
