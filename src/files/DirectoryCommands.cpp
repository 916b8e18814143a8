#include "base/TextOps.h"
#include "files/FileCommands.h"

namespace zemok {

namespace {

// A drive prefix is selected first; "D:" alone only changes the drive, and a drive that does not
// become current (an invalid one) fails and leaves the current drive as it was.
bool changeDriveAndDirectory(DosFiles& dos, const ShortString& path) {
    if (path.size() >= 2 && path[1] == ':') {
        char drive = upperChar(path[0]);
        dos.selectDrive(drive);
        if (dos.currentDrive() != drive) return false;
        if (path.size() == 2) return true;
    }
    return dos.changeDirectory(path.str());
}

template <typename Operation>
void runDirectoryCommand(Interpreter& interpreter, const ParsedLine& line, Operation operation) {
    if (line.firstBlank == 0) {
        interpreter.state.errorLevel = 2;
        return;
    }
    interpreter.state.errorLevel = operation(interpreter.platform.dos, line.argument) ? 0 : 2;
}

} // namespace

// CD [drive:][path]
Flow runCd(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    const ParsedLine& line = ctx.line;
    runDirectoryCommand(interpreter, line, changeDriveAndDirectory);
    return Flow::Next;
}

// MD path
Flow runMd(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    const ParsedLine& line = ctx.line;
    runDirectoryCommand(interpreter, line,
                        [](DosFiles& dos, const ShortString& path) { return dos.makeDirectory(path.str()); });
    return Flow::Next;
}

// RD path
Flow runRd(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    const ParsedLine& line = ctx.line;
    runDirectoryCommand(interpreter, line,
                        [](DosFiles& dos, const ShortString& path) { return dos.removeDirectory(path.str()); });
    return Flow::Next;
}

} // namespace zemok
