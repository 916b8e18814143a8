#include "windows/WindowCondition.h"

#include "windows/WindowLookup.h"

namespace zemok {

ConditionOutcome windowCondition(CommandContext& ctx, const std::optional<ShortString>& title) {
    if (!title) return std::nullopt;
    Interpreter& interpreter = ctx.interpreter;
    return findWindowByTitle(interpreter, *title, interpreter.state.ignoreCase) != 0;
}

} // namespace zemok
