// The commands that act on other programs' windows: CLOSE, QUIT and SHOW.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runClose(CommandContext& ctx); // CLOSE title
Flow runQuit(CommandContext& ctx);  // QUIT title
Flow runShow(CommandContext& ctx);  // SHOW [x:y[:w:h]] [FULL|NORMAL|HIDE|ICON] [title]

} // namespace zemok
