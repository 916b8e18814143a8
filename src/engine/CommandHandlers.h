// Every command handler, declared from the one command list (base/CommandList.h): the command
// table needs no header of a subsystem, so a new command is its row there and the file in its
// subsystem that defines the handler, Flow handler(CommandContext&) in namespace zemok.
#pragma once

#include "base/CommandContext.h"
#include "base/CommandList.h"

namespace zemok {

#define ZEMOK_DECLARE_COMMAND(id, word, handler) Flow handler(CommandContext& ctx);
#define ZEMOK_DECLARE_LINE_KIND(id, handler) Flow handler(CommandContext& ctx);
ZEMOK_COMMANDS(ZEMOK_DECLARE_COMMAND)
ZEMOK_LINE_KINDS(ZEMOK_DECLARE_LINE_KIND)
#undef ZEMOK_DECLARE_COMMAND
#undef ZEMOK_DECLARE_LINE_KIND

} // namespace zemok
