#include "dialogs/MessageCommand.h"

namespace zemok {

// Recognised, and does nothing until the command is built.
Flow runMessage(CommandContext&) { return Flow::Next; }

} // namespace zemok
