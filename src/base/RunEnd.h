// How a run ends, and the exit code each end gives the program, so that a tool that starts a
// script (a scheduled task, a management service's install) can tell a failed run from one that
// did its work. The end is decided once: the first end told stays, so the close the program
// posts itself after the script's end does not change it, while a close that comes while the
// script still runs is the run's end.
#pragma once

#include "base/Interpreter.h"

#include <string_view>

namespace zemok {

namespace exitcode {
inline constexpr int done = 0;               // the script's last line ran, or EXIT without a number
inline constexpr int loadFailed = 101;       // "Error loading script file.": not found, no text file, unreadable
inline constexpr int tooManyLines = 102;     // memory mode: the script holds more lines than the list takes
inline constexpr int labelNotFound = 103;    // "Label not found"
inline constexpr int messageNotClosed = 104; // the script ended inside a MESSAGE block
inline constexpr int readFailed = 105;       // a line could not be read while the script ran
inline constexpr int closed = 106;           // closed before its end: the icon's Close, a close from outside
} // namespace exitcode

// Decides the run's end (unless one is decided already) and tells the line observers once:
// `how` is what the log's end line says.
void endRun(Interpreter& interpreter, std::string_view how, int exitCode);

// The two halves of endRun, for a command that ends the run: it decides, and the run loop tells
// once the command's own line is done.
void decideRunEnd(Interpreter& interpreter, std::string_view how, int exitCode);
void tellRunEnd(Interpreter& interpreter);

// The code the program ends with: the decided end's, 0 while none is.
int programExitCode(const Interpreter& interpreter);

} // namespace zemok
