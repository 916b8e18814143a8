#include "dialogs/MessageBlock.h"

#include "base/MessageBoxes.h"
#include "base/ScriptFile.h"
#include "files/FileLookup.h"
#include "files/FileType.h"
#include "platform/WinApiValues.h"
#include "variables/Expansion.h"

namespace zemok {

void addMessageLine(InterpreterState& state, MessageRequest& request, ShortString line) {
    if (line.empty()) line = " ";
    if (line.size() > request.widestLine.size()) request.widestLine = line;
    // The width is noted before this test, so a line that is dropped can still widen the dialog.
    if (state.capacityOk) state.messageLines->append(line.str());
}

// A read that fails leaves the rest of the file unreadable too, so the include stops there
// with the lines read before it.
void includeTextFile(Interpreter& interpreter, const ShortString& name, MessageRequest& request) {
    InterpreterState& state = interpreter.state;
    FileSystem& files = interpreter.platform.files;
    FoundFile found = locateFile(interpreter.platform, name);
    if (!found.found || detectFileType(files, found.fullName.str()) != "TXT") return;
    std::unique_ptr<InputFile> file = files.openRead(found.fullName.str());
    if (!file) return;
    ScriptFile reader(std::move(file));
    ShortString line;
    while (!reader.atEnd() && state.capacityOk && reader.readLine(line))
        addMessageLine(state, request, line);
    if (!state.capacityOk)
        showMessageBox(interpreter, interpreter.mainWindow, "File too long - truncated", "MESSAGE",
                       winapi::MB_OK | winapi::MB_ICONEXCLAMATION);
}

BlockLine blockLineKind(std::string_view line) {
    if (!line.empty() && line[0] == '.') return BlockLine::end;
    if (!line.empty() && line[0] == '@') return BlockLine::include;
    return BlockLine::text;
}

BlockEnd readMessageBlock(Interpreter& interpreter, LineSource& source, MessageRequest& request, ShortString& endLine) {
    for (;;) {
        if (source.atEnd()) return BlockEnd::scriptEnded;
        ShortString text;
        if (!source.nextLine(text)) return BlockEnd::readFailed;
        text = expandLine(interpreter, text);
        BlockLine kind = blockLineKind(text);
        if (kind == BlockLine::end) {
            endLine = text;
            return BlockEnd::endLine;
        }
        if (kind == BlockLine::include)
            includeTextFile(interpreter, text.substr(1), request);
        else
            addMessageLine(interpreter.state, request, text);
    }
}

} // namespace zemok
