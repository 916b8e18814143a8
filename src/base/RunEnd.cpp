#include "base/RunEnd.h"

namespace zemok {

void decideRunEnd(Interpreter& interpreter, std::string_view how, int exitCode) {
    InterpreterState& state = interpreter.state;
    if (state.runEnded) return;
    state.runEnded = true;
    state.exitCode = exitCode;
    state.runEndHow = std::string(how);
}

void tellRunEnd(Interpreter& interpreter) {
    InterpreterState& state = interpreter.state;
    if (!state.runEnded || state.runEndTold) return;
    state.runEndTold = true;
    for (LineObserver* observer : interpreter.lineObservers)
        observer->runEnds(state.runEndHow, state.exitCode);
}

void endRun(Interpreter& interpreter, std::string_view how, int exitCode) {
    decideRunEnd(interpreter, how, exitCode);
    tellRunEnd(interpreter);
}

int programExitCode(const Interpreter& interpreter) { return interpreter.state.exitCode; }

} // namespace zemok
