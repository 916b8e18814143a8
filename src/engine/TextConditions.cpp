#include "engine/TextConditions.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"

namespace zemok {

// Everything before "==" is the left text, blanks included; the right one ends at the next
// blank. "==>" compares numbers when both sides are numbers, and texts otherwise.
ConditionOutcome compareCondition(CommandContext& ctx, std::size_t equals) {
    ParsedLine& line = ctx.line;
    ShortString left = line.argument.substr(0, equals);
    line.argument.erase(0, equals + 2);
    std::optional<ShortString> right = line.takeOperand();
    if (!right) return std::nullopt;
    if (ctx.interpreter.state.ignoreCase) {
        left = upperCase(left);
        right = upperCase(*right);
    }
    if (!right->empty() && (*right)[0] == '>') {
        std::optional<std::int32_t> leftNumber = parseNumber(left);
        std::optional<std::int32_t> rightNumber = parseNumber(right->substr(1));
        if (leftNumber && rightNumber) return *leftNumber >= *rightNumber;
    }
    return left == *right;
}

// The number has at most two characters; it is compared with errorLevel as a 16-bit value.
ConditionOutcome errorLevelCondition(CommandContext& ctx) {
    ParsedLine& line = ctx.line;
    std::size_t blank = line.argument.find(' ');
    if (blank == ShortString::npos || blank + 1 > 3) return std::nullopt;
    std::optional<ShortString> text = line.takeOperand();
    std::optional<std::int32_t> number = parseNumber(*text);
    if (!number) return std::nullopt;
    return ctx.interpreter.state.errorLevel >= static_cast<std::int16_t>(*number);
}

} // namespace zemok
