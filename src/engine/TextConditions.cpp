#include "engine/TextConditions.h"

#include "base/Bytes.h"
#include "base/NumberSyntax.h"
#include "base/TextOps.h"

namespace zemok {

namespace {

// The comparison of texts already in the case they are compared in.
bool compareInCase(std::string_view left, std::string_view right) {
    if (!right.empty() && right[0] == '>') {
        std::int64_t leftNumber = numberOrNone(left);
        std::int64_t rightNumber = numberOrNone(right.substr(1));
        if (leftNumber != noNumber && rightNumber != noNumber) return leftNumber >= rightNumber;
    }
    return sameBytes(left, right);
}

} // namespace

// Everything before "==" is the left text, blanks included; the right one ends at the next
// blank. "==>" compares numbers when both sides are numbers, and texts otherwise.
// The texts are compared where they stand, and copied only to be upper-cased.
ConditionOutcome compareTexts(CommandContext& ctx, std::string_view left, std::string_view right) {
    if (ctx.interpreter.state.ignoreCase) {
        ShortString upperLeft = upperCase(left), upperRight = upperCase(right);
        return compareInCase(upperLeft, upperRight);
    }
    return compareInCase(left, right);
}

// The number is compared with errorLevel as a 16-bit value.
ConditionOutcome errorLevelCondition(CommandContext& ctx, const std::optional<ShortString>& number) {
    if (!number) return std::nullopt;
    return ctx.interpreter.state.errorLevel >= static_cast<std::int16_t>(*parseNumber(*number));
}

} // namespace zemok
