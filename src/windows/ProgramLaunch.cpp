#include "windows/ProgramLaunch.h"

#include "base/MessagePump.h"

namespace zemok {

namespace {

constexpr unsigned programWaitPeriodMs = 700;
constexpr int shellStartedAbove = 32;
constexpr std::int16_t noResultFromShell = 25;

} // namespace

// The line is split once, at its first blank; there is no quoting, so a path with a blank in it
// is cut there. The parameters keep any further blanks.
std::int16_t runCommandLine(Interpreter& interpreter, const ShortString& line, int showCommand, bool wait,
                            WindowHandle owner) {
    std::string directory = interpreter.platform.dos.currentDirectory();
    std::string program = line.str(), parameters;
    std::size_t blank = program.find(' ');
    if (blank != std::string::npos) {
        parameters = program.substr(blank + 1);
        program.resize(blank);
    }
    Programs& programs = interpreter.platform.programs;
    ProgramStart start = programs.startProgram(owner, program, parameters, directory, showCommand);
    if (start.result <= shellStartedAbove)
        return start.result == 0 ? noResultFromShell : static_cast<std::int16_t>(start.result);
    if (start.process == 0) return 0; // nothing to wait for: counts as ended at once
    if (wait) waitForProgramEnd(interpreter, start.process);
    programs.releaseProcess(start.process);
    return 0;
}

void waitForProgramEnd(Interpreter& interpreter, ProcessHandle process) {
    InterpreterState& state = interpreter.state;
    state.waitAborted = false;
    startWakeTimer(interpreter, programWaitPeriodMs);
    for (;;) {
        if (state.timerId != 0) interpreter.platform.messages.waitMessage();
        if (!pumpMessages(interpreter)) return;
        if (interpreter.platform.programs.hasEnded(process) || state.waitAborted) break;
    }
    killWakeTimer(interpreter);
}

} // namespace zemok
