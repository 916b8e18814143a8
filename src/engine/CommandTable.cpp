#include "engine/CommandTable.h"

#include "engine/CommandHandlers.h"

namespace zemok {

namespace {

// Row i is CommandId i: both are expanded from the one list of base/CommandList.h.
constexpr CommandEntry commandTable[] = {
#define ZEMOK_COMMAND_ROW(id, word, handler) {word, CommandId::id, handler},
#define ZEMOK_LINE_KIND_ROW(id, handler) {"", CommandId::id, handler},
    ZEMOK_COMMANDS(ZEMOK_COMMAND_ROW) ZEMOK_LINE_KINDS(ZEMOK_LINE_KIND_ROW)
#undef ZEMOK_COMMAND_ROW
#undef ZEMOK_LINE_KIND_ROW
};

} // namespace

// There is no search and no range check: the id must be an enumerator that has a row.
const CommandEntry& commandEntry(CommandId id) { return commandTable[static_cast<std::size_t>(id)]; }

// The line must be parsed already, since its command picks the row. The handler's Flow goes back
// unchanged, for instance RunThenPart from an IF that holds.
Flow runCommand(CommandContext& ctx) { return commandEntry(ctx.line.command).handler(ctx); }

} // namespace zemok
