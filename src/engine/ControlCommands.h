// The control commands of the run loop: EXACT, TRACE, EXIT and GOTO, and the lines that do
// nothing (comments, labels, REM, ///). None changes errorLevel.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runExact(CommandContext& ctx); // EXACT [ON|OFF]
Flow runTrace(CommandContext& ctx); // TRACE [ON|OFF]
Flow runExit(CommandContext& ctx);  // EXIT
Flow runGoto(CommandContext& ctx);  // GOTO label
Flow skipLine(CommandContext& ctx); // ; comment, :label, REM text, /// text

} // namespace zemok
