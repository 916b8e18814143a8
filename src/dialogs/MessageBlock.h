// The block of a MESSAGE: the script lines after the command up to a line that begins with ".".
// Each is expanded; a line that begins with "@" pulls in the lines of a text file, taken
// literally; every other line is one line of the message.
#pragma once

#include "base/CommandContext.h"
#include "dialogs/MessageRequest.h"

namespace zemok {

enum class BlockEnd {
    endLine,     // the block ended at its end line
    scriptEnded, // the script ended inside the block
    readFailed,  // a block line could not be read
};

enum class BlockLine {
    text,    // a line of the message
    include, // "@file": the lines of a text file
    end,     // the end line, "." and its options
};

// What a line of a block is, told by its first character before any trimming: " ." is text.
BlockLine blockLineKind(std::string_view line);

// Adds the lines to state.messageLines (which must exist) and keeps the request's widestLine;
// `endLine` receives the expanded end line, "." included.
BlockEnd readMessageBlock(Interpreter& interpreter, LineSource& source, MessageRequest& request, ShortString& endLine);

// One line of the message: an empty line is a single blank; a line the full list refuses, and
// every line after it, is dropped.
void addMessageLine(InterpreterState& state, MessageRequest& request, ShortString line);

// The lines of the text file `name` (found by the file lookup, of type TXT) as message lines.
// A file not found, of another type or that cannot be opened adds nothing.
void includeTextFile(Interpreter& interpreter, const ShortString& name, MessageRequest& request);

} // namespace zemok
