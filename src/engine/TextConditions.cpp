// The conditions on texts and numbers (==, ==>, ERRORLEVEL) and on windows (WINDOW).
#include "engine/ConditionKinds.h"
#include "engine/NumberSyntax.h"
#include "engine/TextOps.h"
#include "windows/WindowLookup.h"

namespace zemok {

std::optional<ShortString> takeOperand(ParsedLine& line) {
    std::size_t blank = line.argument.find(' ');
    if (blank == ShortString::npos) return std::nullopt;
    ShortString operand = line.argument.substr(0, blank);
    line.consumeOperand(operand);
    return operand;
}

// Everything before "==" is the left text, blanks included; the right one ends at the next
// blank. "==>" compares numbers when both sides are numbers, and texts otherwise.
ConditionOutcome compareCondition(Interpreter& interpreter, ParsedLine& line) {
    std::size_t equals = line.argument.find("==");
    ShortString left = line.argument.substr(0, equals);
    line.argument.erase(0, equals + 2);
    std::optional<ShortString> right = takeOperand(line);
    if (!right) return std::nullopt;
    if (interpreter.state.ignoreCase) {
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
ConditionOutcome errorLevelCondition(Interpreter& interpreter, ParsedLine& line) {
    std::size_t blank = line.argument.find(' ');
    if (blank == ShortString::npos || blank + 1 > 3) return std::nullopt;
    std::optional<ShortString> text = takeOperand(line);
    std::optional<std::int32_t> number = parseNumber(*text);
    if (!number) return std::nullopt;
    return interpreter.state.errorLevel >= static_cast<std::int16_t>(*number);
}

// A title between double or single quotes may hold blanks; otherwise it ends at a blank.
ConditionOutcome windowCondition(Interpreter& interpreter, ParsedLine& line) {
    if (line.argument.empty()) return std::nullopt;
    char delimiter = ' ';
    if (line.argument[0] == '"' || line.argument[0] == '\'') {
        delimiter = line.argument[0];
        line.argument.erase(0, 1);
    }
    std::size_t end = line.argument.find(delimiter);
    if (end == ShortString::npos) return std::nullopt;
    ShortString title = line.argument.substr(0, end);
    line.argument.erase(0, end + 1);
    return findWindowByTitle(interpreter, title, interpreter.state.ignoreCase) != 0;
}

} // namespace zemok
