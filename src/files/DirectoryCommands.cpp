#include "engine/TextOps.h"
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
void runCd(Interpreter& interpreter, const ParsedLine& line) {
    runDirectoryCommand(interpreter, line, changeDriveAndDirectory);
}

// MD path
void runMd(Interpreter& interpreter, const ParsedLine& line) {
    runDirectoryCommand(interpreter, line,
                        [](DosFiles& dos, const ShortString& path) { return dos.makeDirectory(path.str()); });
}

// RD path
void runRd(Interpreter& interpreter, const ParsedLine& line) {
    runDirectoryCommand(interpreter, line,
                        [](DosFiles& dos, const ShortString& path) { return dos.removeDirectory(path.str()); });
}

} // namespace zemok
