#include "windows/WindowCondition.h"

#include "windows/WindowLookup.h"

namespace zemok {

// A title between double or single quotes may hold blanks; otherwise it ends at a blank.
ConditionOutcome windowCondition(CommandContext& ctx) {
    ParsedLine& line = ctx.line;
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
    Interpreter& interpreter = ctx.interpreter;
    return findWindowByTitle(interpreter, title, interpreter.state.ignoreCase) != 0;
}

} // namespace zemok
