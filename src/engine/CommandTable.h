// The one dispatch table of the run loop: a row {word, id, handler} for every CommandId, in its
// order, expanded from the list of base/CommandList.h. Adding a command is a row in that list and
// a handler file in its subsystem.
#pragma once

#include "base/CommandContext.h"

#include <string_view>

namespace zemok {

// Every row names all three: a row without a handler does not compile.
struct CommandEntry {
    constexpr CommandEntry(std::string_view word, CommandId id, CommandHandler handler)
        : word(word), id(id), handler(handler) {}
    std::string_view word; // empty for the line kinds that have no command word
    CommandId id;
    CommandHandler handler;
};

const CommandEntry& commandEntry(CommandId id);

// Runs the handler of ctx.line.command.
Flow runCommand(CommandContext& ctx);

} // namespace zemok
