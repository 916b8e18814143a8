#include "files/PlayCommand.h"

namespace zemok {

// Recognised, and does nothing until the command is built.
Flow runPlay(CommandContext&) { return Flow::Next; }

} // namespace zemok
