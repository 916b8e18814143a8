// IF [NOT] condition then-part: the script's only branch. When the condition holds, the
// then-part is handed back to the run loop as the next line to run.
#pragma once

namespace zemok {

class ScriptEngine;

void runIf(ScriptEngine& engine);

} // namespace zemok
