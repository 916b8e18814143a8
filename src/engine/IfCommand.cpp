#include "engine/IfCommand.h"

#include "base/TextOps.h"
#include "engine/ConditionTable.h"
#include "variables/Expansion.h"

namespace zemok {

namespace {

// The then-part is taken again from the line as it was read and expanded anew, so variables the
// condition has just set show their new values. It is found by its first word, as a whole word
// between blanks (a "REM" then-part is not found inside "REMOTE"); when that is not found far
// enough into the raw line (a then-part that begins with a reference, say), the then-part as
// expanded before the condition ran is used.
void prepareThenPart(CommandContext& ctx) {
    ParsedLine& line = ctx.line;
    ShortString& rawLine = ctx.rawLine;
    ShortString thenPart = trimLeftChar(line.argument, ' ');
    std::size_t blank = thenPart.find(' ');
    if (blank != ShortString::npos) {
        rawLine = trimLeftChar(rawLine, ' ');
        rawLine.erase(0, 1);
        ShortString key = ShortString(" ") + thenPart.substr(0, blank + 1).str();
        std::size_t at = rawLine.find(key); // 0-based: the position is at + 1
        if (at != ShortString::npos && at + 1 > 3) {
            rawLine.erase(0, at + 1);
            line.line = expandLine(ctx.interpreter, rawLine);
            return;
        }
    }
    line.line = thenPart;
}

} // namespace

bool takeNotFlag(ParsedLine& line) {
    constexpr std::string_view notWord = "NOT ";
    bool notFlag = line.argumentUpper.startsWith(notWord);
    if (notFlag) line.argument.erase(0, notWord.size());
    eraseLeading(line.argument, ' ');
    return notFlag;
}

Flow runIf(CommandContext& ctx) {
    ParsedLine& line = ctx.line;
    bool notFlag = takeNotFlag(line);
    ConditionOutcome outcome = evaluateCondition(ctx);
    if (!outcome || *outcome == notFlag) return Flow::Next;
    prepareThenPart(ctx);
    return Flow::RunThenPart;
}

} // namespace zemok
