// The conditions on texts and numbers: text1==text2, text1==>n and ERRORLEVEL n.
#pragma once

#include "base/Condition.h"

namespace zemok {

ConditionOutcome compareCondition(CommandContext& ctx);    // text1==text2, text1==>n
ConditionOutcome errorLevelCondition(CommandContext& ctx); // ERRORLEVEL n

} // namespace zemok
