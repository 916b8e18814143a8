// Reading the command line and zemok.ini at start-up.
#pragma once

#include "base/InterpreterState.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace zemok {

// Sets scriptName (the script and its parameters, or /C's command text), commandMode,
// memoryMode, ignoreCase and, for an empty command line, emptyCommandLine.
void readCommandLine(InterpreterState& state, Profiles& profiles, std::string_view commandLine);

// The command line's words, split at every character of code 32 or less (no quoting).
std::vector<std::string> commandLineWords(std::string_view commandLine);

} // namespace zemok
