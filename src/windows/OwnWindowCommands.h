// The commands that dress this program's own window and dialogs: ICON, FONT and LABEL.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runIcon(CommandContext& ctx);  // ICON [STOP|QUESTION|EXCLAMATION|INFO|file]
Flow runFont(CommandContext& ctx);  // FONT [FIX...]
Flow runLabel(CommandContext& ctx); // LABEL [text]

} // namespace zemok
