#include "dry/dap/ScratchLine.h"

#include "base/TextOps.h"
#include "engine/ConditionTable.h"
#include "variables/Expansion.h"
#include "variables/VariableCommands.h"

namespace zemok::dry::dap {

namespace {

// A line with no lines around it: nothing a handler here could read or rewind.
class NoLines : public LineSource {
  public:
    bool nextLine(ShortString&) override { return false; }
    bool atEnd() override { return true; }
    void rewind() override {}
};

// The context refers to the members declared before it, so it must stay last: they are constructed
// by the time it is bound. The argument is filled in afterwards and seen through the reference.
struct Scratch {
    explicit Scratch(Interpreter& interpreter, const std::string& argument)
        : context{interpreter, line, raw, lines, run} {
        line.argument = ShortString(argument);
        line.argumentUpper = upperCase(line.argument);
    }
    ParsedLine line;
    ShortString raw;
    NoLines lines;
    RunControl run;
    CommandContext context;
};

// A keyword's condition that changes nothing and reads nothing of the desktop, or a comparison.
bool changesNothing(std::string_view condition) {
    if (const ConditionKeyword* row = conditionKeywordAt(condition)) return row->effect == ConditionEffect::none;
    return comparisonAt(condition) != std::string_view::npos;
}

} // namespace

std::string conditionProblem(const std::string& condition) {
    if (changesNothing(condition)) return "";
    std::string list;
    for (const ConditionKeyword& row : conditionKeywords())
        if (row.effect == ConditionEffect::none) list += " or " + std::string(row.keyword) + " n";
    return "a condition is a comparison that changes nothing: text" + std::string(comparisonOperator) + "text, text" +
           std::string(comparisonOperator) + ">number" + list;
}

// The condition table takes the operand up to a blank and leaves a then-part: one is given it.
// A condition that expands into one that would change something is not evaluated.
std::optional<bool> conditionHolds(Interpreter& interpreter, const std::string& condition) {
    std::string expanded = expandLine(interpreter, ShortString(condition)).str();
    if (!changesNothing(expanded)) return std::nullopt;
    Scratch scratch(interpreter, expanded + " X");
    return evaluateCondition(scratch.context);
}

void setAsSetWould(Interpreter& interpreter, const std::string& name, const std::string& value) {
    Scratch scratch(interpreter, name + "=" + value);
    runSet(scratch.context);
}

} // namespace zemok::dry::dap
