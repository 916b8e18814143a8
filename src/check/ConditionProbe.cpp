#include "check/ConditionProbe.h"

#include "base/CommandContext.h"
#include "base/TextOps.h"
#include "engine/ConditionTable.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"

namespace zemok::check {

namespace {

// A condition reads no further lines; a source that has none keeps it so.
struct NoLines : LineSource {
    bool nextLine(ShortString&) override { return false; }
    bool atEnd() override { return true; }
    void rewind() override {}
};

// A condition without a keyword is a comparison when it has "==".
std::string keywordOf(std::string_view condition) {
    for (std::string_view keyword : conditionKeywords())
        if (startsWithIgnoringCase(condition, std::string(keyword) + " ")) return std::string(keyword);
    std::size_t equals = condition.find("==");
    return equals != std::string_view::npos && equals >= 1 ? "==" : "";
}

} // namespace

const std::vector<std::string_view>& conditionKeywords() {
    static const std::vector<std::string_view> words = {"ERRORLEVEL", "WINDOW", "EXIST", "REMOTE", "NETPORT"};
    return words;
}

struct ConditionProbe::Desktop {
    sim::SimDesktop desktop;
    sim::SimProcess process{desktop};
    Interpreter interpreter{process.platform()};
    Desktop() { interpreter.state.variables = std::make_unique<VariableStore>(); }
};

ConditionProbe::ConditionProbe() : desktop_(std::make_unique<Desktop>()) {}
ConditionProbe::~ConditionProbe() = default;

// Where a piece of the line stands: the condition table only takes text from the front of the
// argument, so what it leaves is the end of the trimmed line.
IfShape ConditionProbe::shapeOf(const Statement& statement) {
    IfShape shape;
    ParsedLine line = statement.parsed;
    shape.notFlag = line.argumentUpper.startsWith("NOT ");
    if (shape.notFlag) line.argument.erase(0, 4);
    eraseLeading(line.argument, ' ');
    shape.condition = line.argument.str();
    shape.keyword = keywordOf(shape.condition);
    ShortString rawLine = statement.parsed.line;
    NoLines source;
    RunControl control;
    CommandContext ctx{desktop_->interpreter, line, rawLine, source, control};
    shape.wellFormed = evaluateCondition(ctx).has_value();
    if (!shape.wellFormed) return shape;
    ShortString thenText = trimLeftChar(line.argument, ' ');
    if (thenText.empty()) return shape;
    Statement then;
    then.column = statement.column + statement.parsed.line.size() - thenText.size();
    then.parsed.line = thenText;
    then.parsed.parseLine(false);
    shape.thenPart = then;
    return shape;
}

} // namespace zemok::check
