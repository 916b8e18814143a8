// The interpreter's own handlers run on a line of the debugger's, outside the run loop: the
// condition of a breakpoint (only the comparisons that change nothing: text==text, text==>n
// and ERRORLEVEL n) and SET for a value the user gives a variable.
#pragma once

#include "base/Interpreter.h"

#include <optional>
#include <string>

namespace zemok::dry::dap {

// Why `condition` cannot be a breakpoint's condition; "" when it can.
std::string conditionProblem(const std::string& condition);
// The condition, expanded as the line about to run would be, and compared; none when it is
// malformed once expanded.
std::optional<bool> conditionHolds(Interpreter& interpreter, const std::string& condition);
// As "SET name=value" would.
void setAsSetWould(Interpreter& interpreter, const std::string& name, const std::string& value);

} // namespace zemok::dry::dap
