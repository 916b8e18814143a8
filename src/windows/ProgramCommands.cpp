#include "windows/ProgramCommands.h"

#include "platform/WinApiValues.h"
#include "windows/ProgramLaunch.h"
#include "windows/ShowModes.h"
#include "windows/Waits.h"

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

namespace {

// How long the program waits for the system to end it once a restart was accepted: a shutdown
// that someone cancels must not leave it waiting, hidden, for ever.
constexpr std::int32_t restartEndSeconds = 60;

// The system goes down: no further line may run. The icon leaves the desktop at once, and the
// program waits, hidden but still answering the system's messages, for the end the system brings.
Flow awaitSystemEnd(Interpreter& interpreter) {
    showWindowAs(interpreter, interpreter.mainWindow, winapi::SW_HIDE);
    waitSeconds(interpreter, restartEndSeconds);
    return Flow::EndRun;
}

} // namespace

// RESTART [program [parameters]]
// Once the system has accepted the restart the run ends; a refusal sets 2 and the run goes on.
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
    if (interpreter.platform.programs.restartWith(program.str(), parameters.str())) return awaitSystemEnd(interpreter);
    interpreter.state.errorLevel = 2;
    return Flow::Next;
}

} // namespace zemok
