// The conditions of IF, each working on the argument after its keyword (or on the whole
// argument for "=="), taking its operands from the front. The outcome is the comparison's result,
// or none for a malformed condition, which is false with and without NOT.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"

#include <optional>

namespace zemok {

using ConditionOutcome = std::optional<bool>;

ConditionOutcome compareCondition(Interpreter& interpreter, ParsedLine& line);    // text1==text2, text1==>n
ConditionOutcome errorLevelCondition(Interpreter& interpreter, ParsedLine& line); // ERRORLEVEL n
ConditionOutcome windowCondition(Interpreter& interpreter, ParsedLine& line);     // WINDOW title
ConditionOutcome existCondition(Interpreter& interpreter, ParsedLine& line);      // EXIST name
ConditionOutcome remoteCondition(Interpreter& interpreter, ParsedLine& line);     // REMOTE name
ConditionOutcome netportCondition(Interpreter& interpreter, ParsedLine& line);    // NETPORT device

// The operand up to the first blank, stepped over; none when no blank follows it (then the
// condition has no then-part).
std::optional<ShortString> takeOperand(ParsedLine& line);

} // namespace zemok
