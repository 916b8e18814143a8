#include "base/MessagePump.h"

#include "base/RunEnd.h"

namespace zemok {

bool pumpMessages(Interpreter& interpreter) {
    std::optional<int> quitCode = interpreter.platform.messages.pumpMessages();
    interpreter.state.queuePassTick = interpreter.platform.clock.tickCount();
    if (!quitCode) return true;
    interpreter.state.closing = true;
    killWakeTimer(interpreter);
    endRun(interpreter, "quit message", *quitCode);
    interpreter.platform.messages.exitProgram(*quitCode);
    return false;
}

void startWakeTimer(Interpreter& interpreter, unsigned milliseconds) {
    // The state holds a single timer id, so the old timer must go before its id is overwritten;
    // nothing could stop it afterwards.
    killWakeTimer(interpreter);
    interpreter.state.timerId = interpreter.platform.messages.setWakeTimer(milliseconds);
}

void killWakeTimer(Interpreter& interpreter) {
    if (interpreter.state.timerId == 0) return;
    interpreter.platform.messages.killTimer(interpreter.state.timerId);
    interpreter.state.timerId = 0;
}

} // namespace zemok
