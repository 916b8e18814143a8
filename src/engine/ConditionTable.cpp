#include "engine/ConditionTable.h"

#include "base/Bytes.h"
#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "engine/TextConditions.h"
#include "files/ExistCondition.h"
#include "files/NetworkConditions.h"
#include "windows/WindowCondition.h"

namespace zemok {

namespace {

struct ConditionEntry {
    ConditionKeyword row;
    ConditionHandler evaluate;
};

constexpr ConditionEntry conditionTable[] = {
    {{"ERRORLEVEL", ConditionOperand::errorLevel, ConditionEffect::none, 2}, errorLevelCondition},
    {{"WINDOW", ConditionOperand::title, ConditionEffect::readsDesktop, 0}, windowCondition},
    {{"EXIST", ConditionOperand::name, ConditionEffect::setsValues, 0}, existCondition},
    {{"REMOTE", ConditionOperand::name, ConditionEffect::setsValues, 0}, remoteCondition},
    {{"NETPORT", ConditionOperand::name, ConditionEffect::setsValues, 0}, netportCondition},
};

const ConditionEntry* entryAt(std::string_view text) {
    // Most conditions are comparisons: a first letter no keyword has turns each entry away at once.
    char first = text.empty() ? '\0' : upperChar(text[0]);
    for (const ConditionEntry& entry : conditionTable)
        if (first == entry.row.keyword[0] && startsWithIgnoringCase(text, entry.row.keyword) &&
            text.size() > entry.row.keyword.size() && text[entry.row.keyword.size()] == ' ')
            return &entry;
    return nullptr;
}

// A title between double or single quotes may hold blanks; otherwise it ends at a blank.
std::optional<ShortString> takeTitle(ParsedLine& line) {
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
    return title;
}

// The number is read from at most `longest` characters, and a blank must follow it.
std::optional<ShortString> takeShortNumber(ParsedLine& line, std::size_t longest) {
    std::size_t blank = line.argument.find(' ');
    if (blank == ShortString::npos || blank > longest) return std::nullopt;
    std::optional<ShortString> text = line.takeOperand();
    if (!parseNumber(*text)) return std::nullopt;
    return text;
}

std::optional<ShortString> takeConditionOperand(ParsedLine& line, const ConditionKeyword& row) {
    switch (row.takes) {
    case ConditionOperand::errorLevel: return takeShortNumber(line, row.longestOperand);
    case ConditionOperand::title: return takeTitle(line);
    case ConditionOperand::name: break;
    }
    return line.takeOperand();
}

// The keyword and its blanks leave the argument; the operand follows.
std::optional<ShortString> takeKeywordOperand(ParsedLine& line, const ConditionKeyword& row) {
    line.argument.erase(0, row.keyword.size() + 1);
    eraseLeading(line.argument, ' ');
    return takeConditionOperand(line, row);
}

// Everything before "==" is the left text; the right one ends at the next blank, and a
// comparison with no blank after its right text is malformed. Where the texts lie in the
// argument, so that a run compares them where they stand.
struct ComparisonSpan {
    std::size_t leftEnd, rightBegin, rightEnd;
    std::string_view left(std::string_view argument) const { return argument.substr(0, leftEnd); }
    std::string_view right(std::string_view argument) const {
        return argument.substr(rightBegin, rightEnd - rightBegin);
    }
};

std::optional<ComparisonSpan> comparisonSpan(std::string_view argument, std::size_t equals) {
    std::size_t rightBegin = equals + comparisonOperator.size();
    std::size_t blank = findByte(argument, ' ', rightBegin);
    if (blank == std::string_view::npos) return std::nullopt;
    return ComparisonSpan{equals, rightBegin, blank};
}

// The comparison and the blanks after it leave the argument; the then-part follows.
void consumeComparison(ParsedLine& line, const ComparisonSpan& span) {
    line.argument.erase(0, span.rightEnd);
    eraseLeading(line.argument, ' ');
}

} // namespace

const std::vector<ConditionKeyword>& conditionKeywords() {
    static const std::vector<ConditionKeyword> rows = [] {
        std::vector<ConditionKeyword> list;
        for (const ConditionEntry& entry : conditionTable)
            list.push_back(entry.row);
        return list;
    }();
    return rows;
}

const ConditionKeyword* conditionKeywordAt(std::string_view text) {
    const ConditionEntry* entry = entryAt(text);
    return entry ? &conditionKeywords()[static_cast<std::size_t>(entry - conditionTable)] : nullptr;
}

std::size_t comparisonAt(std::string_view text) {
    std::size_t equals = findText(text, comparisonOperator);
    return equals != std::string_view::npos && equals >= 1 ? equals : std::string_view::npos;
}

ConditionShape readCondition(const ShortString& argument) {
    ConditionShape shape;
    shape.text = argument;
    ParsedLine line;
    line.argument = argument;
    std::optional<ShortString> operand;
    if (const ConditionEntry* entry = entryAt(line.argument)) {
        shape.keyword = conditionKeywordAt(line.argument);
        operand = takeKeywordOperand(line, entry->row);
    } else if (std::size_t equals = comparisonAt(line.argument); equals != std::string_view::npos) {
        shape.comparison = true;
        if (std::optional<ComparisonSpan> span = comparisonSpan(line.argument, equals)) {
            operand = ShortString(span->right(line.argument));
            consumeComparison(line, *span);
        }
    }
    shape.wellFormed = operand.has_value();
    if (!operand) return shape;
    shape.operand = *operand;
    shape.thenPart = trimLeftChar(line.argument, ' ');
    return shape;
}

// A keyword is matched in any case; without one, "==" after at least one character compares.
ConditionOutcome evaluateCondition(CommandContext& ctx) {
    ParsedLine& line = ctx.line;
    if (const ConditionEntry* entry = entryAt(line.argument)) {
        std::optional<ShortString> operand = takeKeywordOperand(line, entry->row);
        return entry->evaluate(ctx, operand);
    }
    std::size_t equals = comparisonAt(line.argument);
    if (equals == std::string_view::npos) return std::nullopt;
    std::optional<ComparisonSpan> span = comparisonSpan(line.argument, equals);
    if (!span) return std::nullopt;
    ConditionOutcome outcome = compareTexts(ctx, span->left(line.argument), span->right(line.argument));
    consumeComparison(line, *span);
    return outcome;
}

} // namespace zemok
