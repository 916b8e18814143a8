#include "engine/QueueWatch.h"

#include "base/MessagePump.h"

namespace zemok {

// The difference of two tick counts is right across the counter's wrap, as unsigned.
void lookAtQueueWhenDue(Interpreter& interpreter) {
    std::uint32_t now = interpreter.platform.clock.tickCount();
    if (now - interpreter.state.queuePassTick >= queueLookEveryMs) pumpMessages(interpreter);
}

} // namespace zemok
