// zemok-dry --dap: a debugging session over the Debug Adapter Protocol on the standard input and
// output; diagnostics on `err`. The exit code of zemok-dry.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemok::dry::dap {

// True when the command line asks for a debugging session.
bool asksForDap(const std::vector<std::string>& arguments);
int runDapProgram(const std::vector<std::string>& arguments, std::ostream& err);

} // namespace zemok::dry::dap
