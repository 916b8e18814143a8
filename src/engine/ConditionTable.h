// The conditions IF knows: one table of {keyword, what it takes, handler}, and "==" for
// everything else. The tools read IF lines through the same table: readCondition takes a
// condition apart exactly as a run does, without evaluating it.
#pragma once

#include "base/Condition.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zemok {

// What a keyword's condition takes after the keyword and its blanks.
enum class ConditionOperand {
    errorLevel, // a number of at most `longestOperand` characters, compared with the error level
    title,      // a window title: between double or single quotes, else up to a blank
    name,       // a name up to a blank (a file, a network resource, a device)
};

// What evaluating the condition does besides giving its outcome.
enum class ConditionEffect {
    none,         // reads the script's own values only
    readsDesktop, // looks at the desktop's windows
    setsValues,   // sets variables or the error level ($FILE, $NET ...)
};

struct ConditionKeyword {
    std::string_view keyword; // upper case, matched in any case and followed by a blank
    ConditionOperand takes;
    ConditionEffect effect;
    std::size_t longestOperand; // 0: no limit of its own
};

// The keyworded conditions in the order they are tried.
const std::vector<ConditionKeyword>& conditionKeywords();
// A condition without a keyword compares when this stands after at least one character.
constexpr std::string_view comparisonOperator = "==";

// The keyword row `text` begins with, matched as a run matches it; null for none.
const ConditionKeyword* conditionKeywordAt(std::string_view text);
// Where the comparison's "==" stands in `text` (a text without a keyword); npos for none.
std::size_t comparisonAt(std::string_view text);

// A condition taken apart, nothing evaluated.
struct ConditionShape {
    ShortString text;                          // the condition as given, then-part included
    const ConditionKeyword* keyword = nullptr; // null: a comparison, or no condition at all
    bool comparison = false;                   // text==text or text==>number
    bool wellFormed = false;                   // false: the condition is false, also with NOT
    ShortString operand;                       // the keyword's operand; a comparison's right text
    ShortString thenPart;                      // what the condition leaves, leading blanks removed
};

// The condition at the front of `argument` (the text after IF and NOT).
ConditionShape readCondition(const ShortString& argument);

// Evaluates the condition at the front of ctx.line.argument, leaving the then-part behind it.
ConditionOutcome evaluateCondition(CommandContext& ctx);

} // namespace zemok
