#include "engine/TextConditions.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"

namespace zemok {

// Everything before "==" is the left text, blanks included; the right one ends at the next
// blank. "==>" compares numbers when both sides are numbers, and texts otherwise.
ConditionOutcome compareTexts(CommandContext& ctx, ShortString left, ShortString right) {
    if (ctx.interpreter.state.ignoreCase) {
        left = upperCase(left);
        right = upperCase(right);
    }
    if (!right.empty() && right[0] == '>') {
        std::optional<std::int32_t> leftNumber = parseNumber(left);
        std::optional<std::int32_t> rightNumber = parseNumber(right.substr(1));
        if (leftNumber && rightNumber) return *leftNumber >= *rightNumber;
    }
    return left == right;
}

// The number is compared with errorLevel as a 16-bit value.
ConditionOutcome errorLevelCondition(CommandContext& ctx, const std::optional<ShortString>& number) {
    if (!number) return std::nullopt;
    return ctx.interpreter.state.errorLevel >= static_cast<std::int16_t>(*parseNumber(*number));
}

} // namespace zemok
