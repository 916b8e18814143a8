/*
 * Runs single interpreter handlers on text the debugger supplies, without a script or a run loop.
 * Each use builds a throwaway Scratch, whose context points at its own line and at an empty line
 * source, and hands it to a comparison or to SET. conditionProblem judges a condition as written;
 * conditionHolds checks it again after expansion, which can change its form.
 */
#include "dry/dap/ScratchLine.h"

#include "base/TextOps.h"
#include "engine/TextConditions.h"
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

constexpr std::string_view errorLevelWord = "ERRORLEVEL ";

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

} // namespace

std::string conditionProblem(const std::string& condition) {
    if (startsWithIgnoringCase(condition, errorLevelWord)) return "";
    std::size_t equals = condition.find("==");
    if (equals != std::string::npos && equals >= 1) return "";
    return "a condition is a comparison that changes nothing: text==text, text==>number or ERRORLEVEL n";
}

// The comparisons take their operand up to a blank and leave a then-part: one is given them.
std::optional<bool> conditionHolds(Interpreter& interpreter, const std::string& condition) {
    std::string expanded = expandLine(interpreter, ShortString(condition)).str();
    if (startsWithIgnoringCase(expanded, errorLevelWord)) {
        std::string rest = expanded.substr(errorLevelWord.size());
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
        // "ERRORLEVEL  5", with two blanks, arrives here as "5" and is handed over as "5 X".
        Scratch scratch(interpreter, rest + " X");
        return errorLevelCondition(scratch.context);
    }
    std::size_t equals = expanded.find("==");
    // A reference at the front that expands to nothing leaves "==" at 0, which counts as
    // malformed.
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    Scratch scratch(interpreter, expanded + " X");
    return compareCondition(scratch.context, equals);
}

void setAsSetWould(Interpreter& interpreter, const std::string& name, const std::string& value) {
    Scratch scratch(interpreter, name + "=" + value);
    runSet(scratch.context);
}

} // namespace zemok::dry::dap
