// The commands that start programs: a line whose first word is no command, RUN and RESTART.
#pragma once

namespace zemok {

class ScriptEngine;

void runProgramLine(ScriptEngine& engine); // any line that is no command
void runRun(ScriptEngine& engine);         // RUN [FULL|NORMAL|HIDE|ICON] command line
void runRestart(ScriptEngine& engine);     // RESTART [program [parameters]]

} // namespace zemok
