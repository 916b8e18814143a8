// What every command and handler works on: the shared state, the platform it was handed at
// start, and the main window (owner of the boxes, receiver of the final WM_CLOSE).
#pragma once

#include "base/InterpreterState.h"
#include "base/LineObserver.h"
#include "platform/Platform.h"

#include <vector>

namespace zemok {

struct Interpreter {
    explicit Interpreter(Platform& platform) : platform(platform) {}
    InterpreterState state;
    Platform& platform;
    WindowHandle mainWindow = 0;
    std::vector<LineObserver*> lineObservers; // told of every executed line (trace log, dry run)
};

} // namespace zemok
