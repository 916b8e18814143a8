#include "app/ProgramEnd.h"

namespace zemok {

int exitCodeOfClose(const InterpreterState&) { return 0; }

} // namespace zemok
