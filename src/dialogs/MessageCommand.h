// MESSAGE: the message dialog, its text read as a block of script lines.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runMessage(CommandContext& ctx); // MESSAGE caption, then the block up to a line begun by "."

} // namespace zemok
