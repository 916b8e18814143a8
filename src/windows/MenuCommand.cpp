#include "windows/MenuCommand.h"

namespace zemok {

// Recognised, and does nothing until the command is built.
Flow runMenu(CommandContext&) { return Flow::Next; }

} // namespace zemok
