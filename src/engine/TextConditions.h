// The conditions on texts and numbers: text1==text2, text1==>n and ERRORLEVEL n.
#pragma once

#include "base/Condition.h"

namespace zemok {

// text1==text2, text1==>n: `left` is everything before "==", `right` the text after it.
ConditionOutcome compareTexts(CommandContext& ctx, std::string_view left, std::string_view right);
ConditionOutcome errorLevelCondition(CommandContext& ctx, const std::optional<ShortString>& number); // ERRORLEVEL n

} // namespace zemok
