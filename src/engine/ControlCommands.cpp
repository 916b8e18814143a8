#include "engine/ControlCommands.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"

namespace zemok {

// "OFF" anywhere in the argument counts, so EXACT OFFICE switches comparisons to ignore case.
Flow runExact(CommandContext& ctx) {
    ctx.interpreter.state.ignoreCase = ctx.line.argumentUpper.contains("OFF");
    return Flow::Next;
}

Flow runTrace(CommandContext& ctx) {
    ctx.run.traceOn = !ctx.line.argumentUpper.contains("OFF");
    return Flow::Next;
}

// EXIT [n]: the loop stops once this line is done; the state carries the request so a wait
// that is running can see it too. A number (blanks after it aside) is the program's exit code;
// anything else is 0.
Flow runExit(CommandContext& ctx) {
    InterpreterState& state = ctx.interpreter.state;
    state.exitRequested = true;
    state.exitCode = parseNumber(trimRightChar(ctx.line.argument, ' ').str()).value_or(0);
    return Flow::Next;
}

// A label search always starts from the first line, whether the label lies before or after.
Flow runGoto(CommandContext& ctx) {
    ctx.source.rewind();
    ctx.run.labelSearch = true;
    ctx.run.labelTarget = labelTargetOf(ctx.line);
    return Flow::Next;
}

std::optional<ShortString> labelDefinedBy(const ShortString& line) {
    ParsedLine parsed;
    parsed.line = line;
    parsed.parseLine(true);
    if (parsed.command != CommandId::LabelLine) return std::nullopt;
    return parsed.argument;
}

Flow skipLine(CommandContext&) { return Flow::Next; }

} // namespace zemok
