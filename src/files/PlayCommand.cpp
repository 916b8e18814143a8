#include "files/PlayCommand.h"

#include "files/FileLookup.h"

namespace zemok {

// PLAY file
// The sound starts in the background; whether it can be played is not reported.
Flow runPlay(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    interpreter.state.errorLevel = 2;
    if (ctx.line.firstBlank == 0) return Flow::Next;
    FoundFile found = locateFile(interpreter.platform, ctx.line.argument);
    if (!found.found) return Flow::Next;
    interpreter.state.errorLevel = 0;
    interpreter.platform.sound.playAsync(found.fullName.str());
    return Flow::Next;
}

} // namespace zemok
