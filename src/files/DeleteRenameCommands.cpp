#include "files/FileCommands.h"
#include "files/PathRoot.h"
#include "platform/WinApiValues.h"

namespace zemok {

// DEL name
// A refusal with access denied (a read-only, hidden or system file) is retried once after the
// attributes are set to archive only; the file keeps them if it is still refused.
Flow runDel(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    const ParsedLine& line = ctx.line;
    DosFiles& dos = interpreter.platform.dos;
    const std::string& name = line.argument.str();
    int code = dos.deleteFile(name);
    if (code == winapi::ERROR_ACCESS_DENIED) {
        dos.setAttributes(name, winapi::FILE_ATTRIBUTE_ARCHIVE);
        code = dos.deleteFile(name);
    }
    interpreter.state.errorLevel = static_cast<std::int16_t>(code);
    return Flow::Next;
}

// RENAME old new
// The first blank ends the old name; the rest of the line, blanks included, is the new one. A
// rename stays under one root: another drive or another share is refused before the move, also
// where the two share one file system underneath.
Flow runRename(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& line = ctx.line;
    if (line.firstBlank <= 1) {
        interpreter.state.errorLevel = 2;
        return Flow::Next;
    }
    ShortString oldName = line.firstWord();
    line.consumeOperand(oldName);
    DosFiles& dos = interpreter.platform.dos;
    const std::string& newName = line.argument.str();
    bool renamed = sameRoot(oldName.str(), newName, dos.currentDirectory()) && dos.renameFile(oldName.str(), newName);
    interpreter.state.errorLevel = renamed ? 0 : 3;
    return Flow::Next;
}

} // namespace zemok
