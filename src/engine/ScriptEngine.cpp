#include "engine/ScriptEngine.h"

#include "engine/Conditions.h"
#include "engine/ControlCommands.h"
#include "files/FileCommands.h"
#include "files/FileLookup.h"
#include "files/FileType.h"
#include "files/NetworkCommands.h"
#include "platform/WinApiValues.h"
#include "variables/Expansion.h"
#include "variables/VariableCommands.h"
#include "windows/OwnWindowCommands.h"
#include "windows/ProgramCommands.h"
#include "windows/WaitCommands.h"
#include "windows/WindowCommands.h"

namespace zemok {

bool ScriptEngine::commandMode() const { return commandMode_; }

void ScriptEngine::postClose() {
    if (!interpreter.state.closing)
        interpreter.platform.windows.postMessage(interpreter.mainWindow, winapi::WM_CLOSE, 0, 0);
}

void ScriptEngine::endRunNow() {
    runEnded_ = true;
    postClose();
}

bool ScriptEngine::openScriptFile() {
    InterpreterState& state = interpreter.state;
    auto file = interpreter.platform.files.openRead(state.scriptName.str());
    if (!file) return false;
    state.scriptFile = std::make_unique<ScriptFile>(std::move(file));
    state.scriptFileOpen = true;
    return true;
}

void ScriptEngine::readWholeScript() {
    InterpreterState& state = interpreter.state;
    state.scriptLines = std::make_unique<LineList>(20, 20, state.capacityOk);
    listIndex = 0;
    ShortString line;
    while (!state.scriptFile->atEnd() && state.capacityOk) {
        // A failed read leaves the line out; the reader cannot recover, so loading stops there.
        if (!state.scriptFile->readLine(line)) break;
        state.scriptLines->append(line.str());
    }
    state.scriptFile.reset();
    state.scriptFileOpen = false;
}

void ScriptEngine::reportLoadFailure() {
    InterpreterState& state = interpreter.state;
    interpreter.platform.dialogs.messageBox(interpreter.mainWindow, "Error loading script file.",
                                            state.scriptName.str(), winapi::MB_OK | winapi::MB_ICONSTOP);
    postClose();
}

bool ScriptEngine::load() {
    InterpreterState& state = interpreter.state;
    if (state.exitRequested) {
        commandMode_ = true;
        lineNumber_ = 1;
        parsed.line = state.scriptName;
        rawLine = state.scriptName;
        readNext = false;
        return true;
    }
    state.capacityOk = true;
    FileSystem& files = interpreter.platform.files;
    FoundFile found = locateFile(files, state.scriptName);
    bool loaded = found.found && detectFileType(files, found.fullName.str()) == "TXT";
    if (loaded) {
        state.scriptName = found.fullName;
        loaded = openScriptFile();
    }
    if (loaded && state.memoryMode) readWholeScript();
    if (!loaded || !state.capacityOk) {
        reportLoadFailure();
        return false;
    }
    readNext = true;
    return true;
}

bool ScriptEngine::nextScriptLine(ShortString& text) {
    InterpreterState& state = interpreter.state;
    text = ShortString();
    if (commandMode_ || scriptLost_) return false;
    if (state.memoryMode) {
        if (!state.scriptLines || listIndex < 0 || static_cast<std::size_t>(listIndex) >= state.scriptLines->count())
            return false;
        text = ShortString(state.scriptLines->at(static_cast<std::size_t>(listIndex++)));
        linesRead_ = listIndex;
        return true;
    }
    if (!state.scriptFileOpen || !state.scriptFile->readLine(text)) return false;
    ++linesRead_;
    return true;
}

bool ScriptEngine::atScriptEnd() {
    InterpreterState& state = interpreter.state;
    if (commandMode_ || scriptLost_) return true;
    if (state.memoryMode)
        return !state.scriptLines || listIndex < 0 || static_cast<std::size_t>(listIndex) >= state.scriptLines->count();
    return !state.scriptFileOpen || state.scriptFile->atEnd();
}

void ScriptEngine::rewindScript() {
    InterpreterState& state = interpreter.state;
    if (commandMode_) return;
    linesRead_ = 0;
    if (state.memoryMode) {
        listIndex = 0;
        return;
    }
    state.scriptFile.reset();
    state.scriptFileOpen = false;
    scriptLost_ = !openScriptFile();
}

// Reads the next line into rawLine; false when the run is over (a read failure has already
// posted the close; the end of a memory script ends as the end of the script does).
bool ScriptEngine::takeNextLine() {
    InterpreterState& state = interpreter.state;
    if (!readNext) return true;
    if (state.memoryMode) {
        if (!nextScriptLine(rawLine)) {
            state.exitRequested = true;
            return false;
        }
    } else if (!nextScriptLine(rawLine)) {
        runEnded_ = true;
        postClose();
        return false;
    }
    parsed.line = rawLine;
    lineNumber_ = linesRead_;
    return true;
}

void ScriptEngine::runOneLine() {
    readNext = true;
    parsed.line = expandLine(interpreter, parsed.line);
    parsed.parseLine(labelSearch);
    if (labelSearch) {
        if (parsed.command == CommandId::LabelLine && parsed.argument == labelTarget) labelSearch = false;
        return;
    }
    LineObserver* observer = interpreter.lineObserver;
    if (observer) observer->lineStarts(lineNumber_, parsed);
    if (traceOn)
        interpreter.platform.dialogs.messageBox(interpreter.mainWindow, parsed.line.str(),
                                                "command:", winapi::MB_OK | winapi::MB_ICONINFORMATION);
    dispatch();
    if (observer) observer->lineRan(lineNumber_, interpreter.state.errorLevel);
}

void ScriptEngine::run() {
    InterpreterState& state = interpreter.state;
    if (!load()) return;
    labelSearch = false;
    traceOn = false;
    state.errorLevel = 0;
    for (;;) {
        if (state.closing) return;
        if (!takeNextLine()) break;
        runOneLine();
        if (runEnded_) return;
        if (!readNext) continue; // the then-part IF prepared always runs
        if (!state.exitRequested && atScriptEnd()) state.exitRequested = true;
        if (state.exitRequested) break;
    }
    if (runEnded_) return;
    if (labelSearch)
        interpreter.platform.dialogs.messageBox(interpreter.mainWindow, "Label not found", labelTarget.str(),
                                                winapi::MB_OK | winapi::MB_ICONSTOP);
    postClose();
}

void ScriptEngine::dispatch() {
    switch (parsed.command) {
    case CommandId::CommentLine:
    case CommandId::LabelLine:
    case CommandId::REM:
    case CommandId::TripleSlash: break;
    case CommandId::EXACT: runExact(*this); break;
    case CommandId::TRACE: runTrace(*this); break;
    case CommandId::EXIT: runExit(*this); break;
    case CommandId::GOTO: runGoto(*this); break;
    case CommandId::IF: runIf(*this); break;
    case CommandId::SET: runSet(*this); break;
    case CommandId::INC: runInc(*this); break;
    case CommandId::SPLIT: runSplit(*this); break;
    case CommandId::CD: runCd(interpreter, parsed); break;
    case CommandId::MD: runMd(interpreter, parsed); break;
    case CommandId::RD: runRd(interpreter, parsed); break;
    case CommandId::COPY: runCopy(interpreter, parsed); break;
    case CommandId::DEL: runDel(interpreter, parsed); break;
    case CommandId::RENAME: runRename(interpreter, parsed); break;
    case CommandId::NETADD: runNetAdd(interpreter, parsed); break;
    case CommandId::NETSTOP: runNetStop(interpreter, parsed); break;
    case CommandId::ProgramLine: runProgramLine(*this); break;
    case CommandId::RUN: runRun(*this); break;
    case CommandId::RESTART: runRestart(*this); break;
    case CommandId::WAIT: runWait(*this); break;
    case CommandId::WAITOPEN: runWaitOpen(*this); break;
    case CommandId::WAITCLOSE: runWaitClose(*this); break;
    case CommandId::CLOSE: runClose(*this); break;
    case CommandId::QUIT: runQuit(*this); break;
    case CommandId::SHOW: runShow(*this); break;
    case CommandId::ICON: runIcon(*this); break;
    case CommandId::FONT: runFont(*this); break;
    case CommandId::LABEL: runLabel(*this); break;

    // Commands of the subsystems still to come are recognised and do nothing yet.
    case CommandId::MENU:
    case CommandId::PLAY:
    case CommandId::PRINT:
    case CommandId::PRINTER:
    case CommandId::MESSAGE: break;
    }
}

} // namespace zemok
