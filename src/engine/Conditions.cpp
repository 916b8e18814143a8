#include "engine/Conditions.h"

#include "engine/ConditionKinds.h"
#include "engine/ScriptEngine.h"
#include "engine/TextOps.h"
#include "variables/Expansion.h"

namespace zemok {

namespace {

struct ConditionKind {
    const char* keyword; // followed by one blank
    ConditionOutcome (*evaluate)(Interpreter&, ParsedLine&);
};

const ConditionKind keywordKinds[] = {
    {"ERRORLEVEL ", errorLevelCondition}, {"WINDOW ", windowCondition},   {"EXIST ", existCondition},
    {"REMOTE ", remoteCondition},         {"NETPORT ", netportCondition},
};

ConditionOutcome evaluateCondition(Interpreter& interpreter, ParsedLine& line) {
    ShortString upper = upperCase(line.argument);
    for (const ConditionKind& kind : keywordKinds)
        if (upper.startsWith(kind.keyword)) {
            line.argument.erase(0, std::string_view(kind.keyword).size());
            line.argument = trimLeftChar(line.argument, ' ');
            return kind.evaluate(interpreter, line);
        }
    std::size_t equals = line.argument.find("==");
    if (equals != ShortString::npos && equals >= 1) return compareCondition(interpreter, line);
    return std::nullopt;
}

// The then-part is taken again from the line as it was read and expanded anew, so variables the
// condition has just set show their new values. It is found by its first word, as a whole word
// between blanks (a "REM" then-part is not found inside "REMOTE"); when that is not found far
// enough into the raw line (a then-part that begins with a reference, say), the then-part as
// expanded before the condition ran is used.
void prepareThenPart(ScriptEngine& engine) {
    ParsedLine& line = engine.parsed;
    ShortString thenPart = trimLeftChar(line.argument, ' ');
    std::size_t blank = thenPart.find(' ');
    if (blank != ShortString::npos) {
        engine.rawLine = trimLeftChar(engine.rawLine, ' ');
        engine.rawLine.erase(0, 1);
        ShortString key = ShortString(" ") + thenPart.substr(0, blank + 1).str();
        std::size_t at = engine.rawLine.find(key); // 0-based: the position is at + 1
        if (at != ShortString::npos && at + 1 > 3) {
            engine.rawLine.erase(0, at + 1);
            line.line = expandLine(engine.interpreter, engine.rawLine);
            engine.readNext = false;
            return;
        }
    }
    line.line = thenPart;
    engine.readNext = false;
}

} // namespace

// IF [NOT] condition then-part
void runIf(ScriptEngine& engine) {
    ParsedLine& line = engine.parsed;
    bool notFlag = line.argumentUpper.startsWith("NOT ");
    if (notFlag) line.argument.erase(0, 4);
    line.argument = trimLeftChar(line.argument, ' ');
    ConditionOutcome outcome = evaluateCondition(engine.interpreter, line);
    if (outcome && *outcome != notFlag) prepareThenPart(engine);
}

} // namespace zemok
