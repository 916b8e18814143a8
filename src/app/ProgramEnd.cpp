#include "app/ProgramEnd.h"

#include "base/RunEnd.h"

namespace zemok {

int exitCodeOfClose(const Interpreter& interpreter) { return programExitCode(interpreter); }

} // namespace zemok
