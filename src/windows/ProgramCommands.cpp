#include "windows/ProgramCommands.h"

#include "engine/ScriptEngine.h"
#include "platform/WinApiValues.h"
#include "windows/ProgramLaunch.h"
#include "windows/ShowModes.h"

namespace zemok {

// program [parameters] — any line that is no command; the whole line, trimmed and expanded.
void runProgramLine(ScriptEngine& engine) {
    Interpreter& interpreter = engine.interpreter;
    interpreter.state.errorLevel = runCommandLine(interpreter, engine.parsed.line, winapi::SW_SHOWNORMAL,
                                                  interpreter.state.waitForPrograms, interpreter.mainWindow);
}

// RUN [FULL|NORMAL|HIDE|ICON] command line
void runRun(ScriptEngine& engine) {
    Interpreter& interpreter = engine.interpreter;
    ParsedLine& parsed = engine.parsed;
    if (parsed.firstBlank == 0) {
        interpreter.state.errorLevel = 2;
        return;
    }
    ShowChoice show = takeShowKeyword(parsed);
    interpreter.state.errorLevel = runCommandLine(interpreter, parsed.argument, show.showCommand,
                                                  interpreter.state.waitForPrograms, interpreter.mainWindow);
}

// RESTART [program [parameters]]
// When the system accepts the restart, this program is ended with it; a refusal sets 2.
void runRestart(ScriptEngine& engine) {
    Interpreter& interpreter = engine.interpreter;
    ParsedLine& parsed = engine.parsed;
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
}

} // namespace zemok
