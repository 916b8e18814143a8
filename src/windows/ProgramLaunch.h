// runCommandLine: the one way program lines, RUN and the system-menu entries start a program,
// and the wait for a started program's end that keeps this program responsive.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"
#include "platform/Programs.h"

#include <cstdint>

namespace zemok {

// Starts the line's program (the text before its first blank) with the rest as parameters, in
// the current directory. 0 when started (and, with `wait`, ended); 25 when the system answered
// 0; else the system's error value (1 to 32).
std::int16_t runCommandLine(Interpreter& interpreter, const ShortString& line, int showCommand, bool wait,
                            WindowHandle owner);

// Returns when the process has ended, when the wait was aborted, or when a WM_QUIT ended the
// program.
void waitForProgramEnd(Interpreter& interpreter, ProcessHandle process);

} // namespace zemok
