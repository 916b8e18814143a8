#include "engine/ControlCommands.h"

#include "engine/ScriptEngine.h"

namespace zemok {

// "OFF" anywhere in the argument counts, so EXACT OFFICE switches comparisons to ignore case.
void runExact(ScriptEngine& engine) {
    engine.interpreter.state.ignoreCase = engine.parsed.argumentUpper.contains("OFF");
}

void runTrace(ScriptEngine& engine) { engine.traceOn = !engine.parsed.argumentUpper.contains("OFF"); }

void runExit(ScriptEngine& engine) { engine.interpreter.state.exitRequested = true; }

// A label search always starts from the first line, whether the label lies before or after.
void runGoto(ScriptEngine& engine) {
    engine.rewindScript();
    engine.labelSearch = true;
    engine.labelTarget = engine.parsed.argumentUpper;
}

} // namespace zemok
