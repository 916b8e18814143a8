/*
 * Judges each IF of a script from the shape already read from it: its keyword, table row,
 * condition and then-part. checkConditions hands every shape with its statement to checkShape,
 * which parts the IFs in two. A malformed one gets a single error with the reason, and a fix when
 * a keyword is one slip away. A well-formed one can gather several warnings, on its comparison,
 * its operand and its then-part. Text that holds a reference is mostly left unjudged, since its
 * value is known only when the script runs.
 */
#include "check/Rules.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "variables/ReferenceScan.h"

#include <iterator>

namespace zemok::check {

namespace {

std::string firstWordOf(std::string_view text) {
    // Only blanks part words, so a tab stays inside one; text of nothing but blanks gives "".
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return "";
    text.remove_prefix(start);
    return std::string(text.substr(0, text.find(' ')));
}

// The operand after the keyword ("ERRORLEVEL 100 GOTO x" gives "100").
std::string operandOf(const IfShape& shape) {
    // Cuts the keyword's length off the front, so the result means something only for a condition
    // that begins with its keyword, not for a comparison.
    return firstWordOf(std::string_view(shape.condition).substr(shape.keyword.size()));
}

// A shape without a table row takes no operand of any kind, so callers need not test the row
// first.
bool takes(const IfShape& shape, ConditionOperand operand) { return shape.row && shape.row->takes == operand; }

// "ERRORLEVEL, WINDOW, EXIST, REMOTE, NETPORT or ==", from the condition table.
std::string knownConditions() {
    std::string list;
    for (const ConditionKeyword& row : conditionKeywords())
        list += std::string(row.keyword) + ", ";
    // Each row left ", " behind it; the last one goes, to make place for " or ". The table must
    // have at least one row.
    list.erase(list.size() - 2);
    return list + " or " + std::string(comparisonOperator);
}

std::string inWords(std::size_t n) {
    constexpr const char* words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // The words reach as far as nine; from 10 on the number is written in digits.
    return n < std::size(words) ? words[n] : std::to_string(n);
}

// Finds the reason by ruling out, and holds only for a shape that is not well formed: there a
// title that opens with a quote is taken as unclosed, and whatever is left as lacking its
// then-part.
std::string whyMalformed(const IfShape& shape) {
    if (shape.keyword.empty()) return "it is no condition IF knows (" + knownConditions() + ")";
    std::string operand = operandOf(shape);
    if (takes(shape, ConditionOperand::title) && !operand.empty() && (operand[0] == '"' || operand[0] == '\''))
        return "the quoted title has no closing quote";
    return "nothing follows the condition, so there is no then-part";
}

// The keyword a misspelt first word of the condition stands for ("EXISTS", "ERRORLEVL"); "".
std::string_view nearestKeyword(const IfShape& shape) {
    std::string word = upperCase(firstWordOf(shape.condition)).str();
    // Table order decides when two keywords are equally near.
    for (const ConditionKeyword& row : conditionKeywords())
        if (oneSlipApart(word, row.keyword)) return row.keyword;
    return {};
}

void reportUnknownCondition(const CheckedLine& line, const Statement& statement, const IfShape& shape,
                            Findings& findings) {
    std::string text = "this IF never holds, also with NOT: " + whyMalformed(shape);
    std::string_view near = nearestKeyword(shape);
    if (near.empty()) {
        report(findings, line.number, statement.column, Severity::error, text, "if-malformed");
        return;
    }
    std::string word = firstWordOf(shape.condition);
    // The argument is the end of the line, so the difference of the sizes leads to its start, and
    // the search then passes over a NOT. For "IF NOT EXISTS a.txt X" at column 1: 1 + 21 - 18 = 4,
    // plus 4 within the argument, gives column 8.
    std::size_t at = statement.column + statement.parsed.line.size() - statement.parsed.argument.size() +
                     statement.parsed.argument.str().find(word);
    // The fix covers the word as written, so its length is that of the misspelling and not of the
    // keyword.
    report(findings, line.number, statement.column, Severity::error, text + ". Did you mean " + std::string(near) + "?",
           "if-malformed")
        .fix = Fix{at, word.size(), std::string(near)};
}

void checkMalformed(const CheckedLine& line, const Statement& statement, const IfShape& shape, Findings& findings) {
    // The reference may bring in the missing piece at run time, so nothing can be said here.
    if (holdsReference(shape.condition)) return;
    if (shape.keyword.empty()) {
        reportUnknownCondition(line, statement, shape, findings);
        return;
    }
    // 0 stands for no limit. This test comes before the general one, which would blame a missing
    // then-part although the operand is merely too long: with a limit of 5, "000100" fails by its
    // six characters, whatever its value.
    std::size_t longest = shape.row ? shape.row->longestOperand : 0;
    if (takes(shape, ConditionOperand::errorLevel) && longest && operandOf(shape).size() > longest) {
        report(findings, line.number, statement.column, Severity::error,
               "IF " + shape.keyword + " " + operandOf(shape) +
                   " never holds, also with NOT: the number is read from at most " + inWords(longest) + " characters",
               "if-errorlevel-digits");
        return;
    }
    report(findings, line.number, statement.column, Severity::error,
           "this IF never holds, also with NOT: " + whyMalformed(shape), "if-malformed");
}

// A text that is one parameter and nothing else ("%1"; %0, the program's own word, is never
// empty), read as the expansion reads references.
bool isOneParameter(std::string_view text) {
    int names = 0;
    bool parameter = false, otherText = false;
    // The scan hands over a parameter as "=" and its character, "%1" as "=1". "x%1" fails for the
    // text beside it and "%1%2" for its two names.
    scanReferences(
        text, [&](std::string_view piece) { otherText = otherText || !piece.empty(); },
        [&](std::string_view name) {
            ++names;
            parameter = name.size() == 2 && name[0] == '=' && name[1] != '0';
        });
    return names == 1 && parameter && !otherText;
}

void checkComparison(const CheckedLine& line, const Statement& statement, const IfShape& shape, Findings& findings) {
    // The caller has made sure that the condition is a comparison, so there is a position to cut
    // at.
    std::size_t equals = comparisonAt(shape.condition);
    std::string left = shape.condition.substr(0, equals);
    // The x on both sides keeps the left text from being empty and does not change which values
    // match.
    if (isOneParameter(left))
        report(findings, line.number, statement.column, Severity::warning,
               "without a parameter this reads IF ==..., which is no comparison and false also with NOT; write IF x" +
                   left + "==x...",
               "if-empty-parameter");
    std::string rest = shape.condition.substr(equals + 2);
    // The first blank ends the right text and the then-part follows: "%1==>5 GOTO BIG" gives ">5".
    std::string right = rest.substr(0, rest.find(' '));
    // At most one of these two warnings is given, the right side first. A side that holds a
    // reference is not judged: "%1==>abc" is reported for its right text, "abc==>5" for its left,
    // and "%1==>5" not at all.
    if (!right.empty() && right[0] == '>' && !holdsReference(right) && !parseNumber(right.substr(1)))
        report(findings, line.number, statement.column, Severity::warning,
               "==> compares numbers only: \"" + right.substr(1) +
                   "\" is no number, so this compares the texts, and the left one would have to be \"" + right +
                   "\", > included",
               "if-number-compare");
    else if (!right.empty() && right[0] == '>' && !holdsReference(left) && !parseNumber(left))
        report(findings, line.number, statement.column, Severity::warning,
               "==> compares numbers only: \"" + left + "\" is no number, so this compares it with the text \"" +
                   right + "\"",
               "if-number-compare");
    // The bounds are tested before each neighbour is read, as == can stand at either end. In "a ==
    // b" the position is 2, so the left text is "a " and the right one is empty, the blank at 4
    // having ended it.
    bool blankBefore = equals > 0 && shape.condition[equals - 1] == ' ';
    std::size_t after = equals + comparisonOperator.size();
    bool blankAfter = after < shape.condition.size() && shape.condition[after] == ' ';
    if (blankBefore || blankAfter)
        report(findings, line.number, statement.column, Severity::warning,
               "a blank beside ==: the left text is everything before == (blanks included) and a blank ends the right "
               "one; write the texts against ==",
               "if-blank-equals");
}

// "IF EXIST GOTO done": the name is missing, so GOTO is taken as the name and "done" runs.
void checkOperandWord(const CheckedLine& line, const Statement& statement, const IfShape& shape, Findings& findings) {
    // A window may well be called "Print": only a then-part that is then no command tells.
    if (!shape.row || takes(shape, ConditionOperand::errorLevel) || !shape.thenPart ||
        shape.thenPart->parsed.command != CommandId::ProgramLine)
        return;
    ShortString operand = upperCase(operandOf(shape));
    if (!isCommandWord(operand)) return;
    report(findings, line.number, statement.column, Severity::warning,
           "IF " + shape.keyword + " takes " + operand.str() + " as the " +
               (takes(shape, ConditionOperand::title) ? "title" : "name") + " to test, and the then-part is \"" +
               shape.thenPart->parsed.line.str() + "\"; the operand is missing",
           "if-then-part");
}

void checkShape(const CheckedLine& line, const Statement& statement, const IfShape& shape, Findings& findings) {
    // The tests below rely on an operand and a then-part that were really read, so a malformed IF
    // stops here.
    if (!shape.wellFormed) {
        checkMalformed(line, statement, shape, findings);
        return;
    }
    if (shape.keyword == comparisonOperator) checkComparison(line, statement, shape, findings);
    if (takes(shape, ConditionOperand::errorLevel) && !holdsReference(operandOf(shape))) {
        std::optional<std::int32_t> n = parseNumber(operandOf(shape));
        // Only the low sixteen bits count, so 65536 is reported just like 0. With NOT the same
        // test would never hold, and this message would be untrue.
        if (n && lowSixteenBits(*n) == 0 && !shape.notFlag)
            report(findings, line.number, statement.column, Severity::warning,
                   "IF " + shape.keyword + " " + operandOf(shape) + " always holds: test the higher values first",
                   "if-errorlevel-zero");
    }
    checkOperandWord(line, statement, shape, findings);
    // The column is that of the MESSAGE, not of the IF before it.
    if (shape.thenPart && shape.thenPart->parsed.command == CommandId::MESSAGE)
        report(findings, line.number, shape.thenPart->column, Severity::warning,
               "a MESSAGE as a then-part: when the condition does not hold, the lines of its block run as commands",
               "if-message");
}

} // namespace

void checkConditions(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (std::size_t i = 0; i < line.ifs.size(); ++i)
            checkShape(line, line.statements[i], line.ifs[i], findings);
}

} // namespace zemok::check
