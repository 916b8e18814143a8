#include "windows/ProgramCommands.h"

#include "platform/WinApiValues.h"
#include "windows/ProgramLaunch.h"
#include "windows/ShowModes.h"

namespace zemok {

// program [parameters] — any line that is no command; the whole line, trimmed and expanded.
Flow runProgramLine(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    interpreter.state.errorLevel = runCommandLine(interpreter, ctx.line.line, winapi::SW_SHOWNORMAL,
                                                  interpreter.state.waitForPrograms, interpreter.mainWindow);
    return Flow::Next;
}

// RUN [FULL|NORMAL|HIDE|ICON] command line
Flow runRun(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& parsed = ctx.line;
    if (parsed.firstBlank == 0) {
        interpreter.state.errorLevel = 2;
        return Flow::Next;
    }
    ShowChoice show = takeShowKeyword(parsed);
    interpreter.state.errorLevel = runCommandLine(interpreter, parsed.argument, show.showCommand,
                                                  interpreter.state.waitForPrograms, interpreter.mainWindow);
    return Flow::Next;
}

// RESTART [program [parameters]]
// When the system accepts the restart, this program is ended with it; a refusal sets 2.
Flow runRestart(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& parsed = ctx.line;
    interpreter.state.errorLevel = 0;
    ShortString program, parameters;
    if (parsed.firstBlank == 1) {
        program = parsed.argument;
    } else if (parsed.firstBlank > 1) {
        program = parsed.firstWord();
        parsed.consumeOperand(program);
        parameters = parsed.argument;
    }
    if (!interpreter.platform.programs.restartWith(program.str(), parameters.str())) interpreter.state.errorLevel = 2;
    return Flow::Next;
}

} // namespace zemok
