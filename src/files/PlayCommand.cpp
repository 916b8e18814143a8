#include "files/FileLookup.h"
#include "files/PrintingCommands.h"

namespace zemok {

// PLAY file
// The sound starts in the background; whether it can be played is not reported.
void runPlay(Interpreter& interpreter, const ParsedLine& line) {
    interpreter.state.errorLevel = 2;
    if (line.firstBlank == 0) return;
    FoundFile found = locateFile(interpreter.platform.files, line.argument);
    if (!found.found) return;
    interpreter.state.errorLevel = 0;
    interpreter.platform.sound.playAsync(found.fullName.str());
}

} // namespace zemok
