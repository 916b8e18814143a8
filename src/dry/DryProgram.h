// The zemok-dry program: the command line in, the transcript on `out`, diagnostics on `err`,
// and the exit code.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemok::dry {

constexpr int exitDone = 0, exitExpectationFailed = 1, exitBadInput = 2, exitStoppedAtLimit = 3;

int runDryProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace zemok::dry
