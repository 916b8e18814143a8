// The commands that start programs: a line whose first word is no command, RUN and RESTART.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runProgramLine(CommandContext& ctx); // any line that is no command
Flow runRun(CommandContext& ctx);         // RUN [FULL|NORMAL|HIDE|ICON] command line
Flow runRestart(CommandContext& ctx);     // RESTART [program [parameters]]

} // namespace zemok
