#include "files/PrintCommands.h"

namespace zemok {

// Recognised, and does nothing until the command is built.
Flow runPrint(CommandContext&) { return Flow::Next; }

// Recognised, and does nothing until the command is built.
Flow runPrinter(CommandContext&) { return Flow::Next; }

} // namespace zemok
