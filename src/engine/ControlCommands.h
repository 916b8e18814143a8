// The control commands of the run loop: EXACT, TRACE, EXIT and GOTO. None changes errorLevel.
#pragma once

namespace zemok {

class ScriptEngine;

void runExact(ScriptEngine& engine); // EXACT [ON|OFF]
void runTrace(ScriptEngine& engine); // TRACE [ON|OFF]
void runExit(ScriptEngine& engine);  // EXIT
void runGoto(ScriptEngine& engine);  // GOTO label

} // namespace zemok
