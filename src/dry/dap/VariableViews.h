// What a stopped script shows in the editor's variables view: its own variables, the globals,
// the built-in names, and the simulated desktop (the virtual clock, the windows in Z order, the
// programs running, the print queue). Every value passes through the run's masking first, so a
// password shows as "***" here as in the transcript.
#pragma once

#include "dry/DryRun.h"
#include "dry/dap/DapChannel.h"

#include <functional>
#include <string>

namespace zemok::dry::dap {

// Every text shown passes through it: the secrets known so far become "***".
using Mask = std::function<std::string(const std::string&)>;

enum ScopeRef { scriptScope = 1, globalsScope, builtinScope, desktopScope, windowsList, programsList, printQueueList };

Json scopesJson();
// The variables of a scope or list; an empty list for a reference that is none.
Json variablesJson(DryRun& run, Interpreter& interpreter, int reference, const Mask& mask);
// Whether the user may give the variables of this scope a value (through SET).
bool scopeTakesValues(int reference);

} // namespace zemok::dry::dap
