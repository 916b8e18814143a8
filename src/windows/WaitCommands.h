// WAIT (seconds, ON, OFF, DROP), WAITOPEN and WAITCLOSE.
#pragma once

namespace zemok {

class ScriptEngine;

void runWait(ScriptEngine& engine);      // WAIT seconds | ON | OFF | DROP
void runWaitOpen(ScriptEngine& engine);  // WAITOPEN [seconds] title
void runWaitClose(ScriptEngine& engine); // WAITCLOSE [seconds] title

} // namespace zemok
