// SET, INC and SPLIT: the commands that work on variables. Values are read with evaluateName
// and written with setVariable, so they work alike on script variables, globals, INI
// references and built-in names.
#pragma once

namespace zemok {

class ScriptEngine;

void runSet(ScriptEngine& engine);
void runInc(ScriptEngine& engine);
void runSplit(ScriptEngine& engine);

} // namespace zemok
