// SET, INC and SPLIT: the commands that work on variables. Values are read with evaluateName
// and written with setVariable, so they work alike on script variables, globals, INI
// references and built-in names.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runSet(CommandContext& ctx);
Flow runInc(CommandContext& ctx);
Flow runSplit(CommandContext& ctx);

} // namespace zemok
