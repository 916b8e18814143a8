// The command line of zemok-check:
//   zemok-check [--json] SCRIPT...
// Exit code: 0 clean, 1 warnings only, 2 errors, a script that cannot be read, or a bad command line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemok::check {

int runCheckProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace zemok::check
