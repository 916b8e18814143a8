#include "engine/ScriptEngine.h"

#include "base/MessageBoxes.h"
#include "base/RunEnd.h"
#include "engine/CommandTable.h"
#include "engine/ControlCommands.h"
#include "engine/QueueWatch.h"
#include "files/FileLookup.h"
#include "files/FileType.h"
#include "platform/WinApiValues.h"
#include "variables/Expansion.h"

namespace zemok {

// A close that cannot be posted would leave the program waiting for a message that never comes;
// it ends at once instead.
void ScriptEngine::postClose() {
    if (interpreter_.state.closing) return;
    if (!interpreter_.platform.windows.postMessage(interpreter_.mainWindow, winapi::WM_CLOSE, 0, 0))
        interpreter_.platform.messages.exitProgram(programExitCode(interpreter_));
}

// The box comes before the end line, so that an unattended run's log ends with the end.
void ScriptEngine::reportLoadFailure(std::string_view failure) {
    InterpreterState& state = interpreter_.state;
    showMessageBox(interpreter_, interpreter_.mainWindow, "Error loading script file.", state.scriptName.str(),
                   winapi::MB_OK | winapi::MB_ICONSTOP);
    endRun(interpreter_, std::string("load failed: ") + std::string(failure),
           state.capacityOk ? exitcode::loadFailed : exitcode::tooManyLines);
    postClose();
}

void ScriptEngine::tellRunStarts(const ShortString& script) {
    for (LineObserver* observer : interpreter_.lineObservers)
        observer->runStarts(script);
}

// Only a text file is run; the full name of the file found replaces the name as given, so that
// a jump that opens the script again finds it after a CD too. Empty when the script is ready to
// run, else why it is not.
std::string_view ScriptEngine::loadScriptFile() {
    InterpreterState& state = interpreter_.state;
    state.capacityOk = true;
    FileSystem& files = interpreter_.platform.files;
    FoundFile found = locateFile(interpreter_.platform, state.scriptName);
    if (found.found) {
        std::optional<std::string> full = files.existingFile(found.fullName.str()); // a CD cannot change it
        if (full) found.fullName = ShortString(*full);
    }
    tellRunStarts(found.found ? found.fullName : state.scriptName);
    if (!found.found) return "not found";
    if (detectFileType(files, found.fullName.str()) != "TXT") return "not a text file with CR LF line ends";
    state.scriptName = found.fullName;
    if (!source_.openFile()) return "a read failure";
    std::string_view encoding = source_.decideEncoding();
    if (!encoding.empty()) return encoding;
    if (state.memoryMode && !source_.readWholeFile())
        return state.capacityOk ? "a read failure" : "more lines than memory mode holds";
    return {};
}

// In command mode the command text is the one line, and the run stops after it (and its
// then-part), as the source has no line after it.
bool ScriptEngine::load() {
    InterpreterState& state = interpreter_.state;
    loadFailure_.clear();
    if (state.commandMode) {
        parsed_.line = state.scriptName;
        rawLine_ = state.scriptName;
        readNext_ = false;
        lineNumber_ = 1;
        tellRunStarts(state.scriptName);
        return true;
    }
    loadFailure_ = std::string(loadScriptFile());
    if (!loadFailure_.empty()) {
        reportLoadFailure(loadFailure_);
        return false;
    }
    readNext_ = true;
    return true;
}

// Reads the next line into rawLine_. A streaming read that fails ends the run at once; the end
// of a memory script ends it as the end of the script does.
// A line of a script in memory with a reference is expanded from its plan.
ScriptEngine::Take ScriptEngine::takeNextLine() {
    parsedKnown_ = false;
    plan_ = nullptr;
    if (!readNext_) return Take::Line;
    if (!source_.nextLine(rawLine_)) return interpreter_.state.memoryMode ? Take::ScriptEnd : Take::Failed;
    lineNumber_ = source_.linesRead();
    if (const ParsedLine* known = source_.parsedOfLineRead()) {
        parsed_ = *known;
        parsedKnown_ = true;
    } else {
        plan_ = source_.planOfLineRead();
        if (!plan_) parsed_.line = rawLine_;
    }
    return Take::Line;
}

// A label search skips every line up to the label, without tracing or running any.
Flow ScriptEngine::runOneLine() {
    readNext_ = true;
    if (!parsedKnown_) {
        if (plan_)
            plan_->expandInto(interpreter_, parsed_.line);
        else
            expandInPlace(interpreter_, parsed_.line);
        parsed_.parseLine(control_.labelSearch);
    }
    if (control_.labelSearch) {
        if (isLabelFor(parsed_, control_.labelTarget)) control_.labelSearch = false;
        return Flow::Next;
    }
    for (LineObserver* observer : interpreter_.lineObservers)
        observer->lineStarts(lineNumber_, parsed_);
    if (control_.traceOn)
        showMessageBox(interpreter_, interpreter_.mainWindow, parsed_.line.str(),
                       "command:", winapi::MB_OK | winapi::MB_ICONINFORMATION);
    CommandContext ctx{interpreter_, parsed_, rawLine_, source_, control_};
    Flow flow = runCommand(ctx);
    // A close or a quit that came while the line ran has ended the program inside it (the real
    // program is gone then, its log ends with the end line): the line never ran to its end.
    if (interpreter_.state.runEndTold) return flow;
    for (LineObserver* observer : interpreter_.lineObservers)
        observer->lineRan(lineNumber_, interpreter_.state.errorLevel);
    return flow;
}

// A line a search steps over (memory mode, no reference) is this turn's line: it runs nothing,
// and the label ends the search. False when the line is to be read and run as any line.
bool ScriptEngine::stepInSearch() {
    if (!control_.labelSearch || !readNext_) return false;
    MemoryLineCache::Search step = source_.stepInSearch(control_.labelTarget);
    if (step == MemoryLineCache::Search::Read) return false;
    lineNumber_ = source_.linesRead();
    if (step == MemoryLineCache::Search::Found) control_.labelSearch = false;
    return true;
}

void ScriptEngine::run() {
    InterpreterState& state = interpreter_.state;
    if (!load()) return;
    control_ = RunControl();
    state.errorLevel = 0;
    state.queuePassTick = interpreter_.platform.clock.tickCount();
    for (std::uint64_t budget = lineBudget_;; --budget) {
        lookAtQueueWhenDue(interpreter_);
        if (state.closing) {
            endRun(interpreter_, "closed", exitcode::closed);
            return;
        }
        if (budget == 0) {
            endRun(interpreter_, "line budget used up", exitcode::done);
            postClose();
            return;
        }
        if (stepInSearch()) {
            if (!state.exitRequested && source_.atEnd()) state.exitRequested = true;
            if (state.exitRequested) break;
            continue;
        }
        Take take = takeNextLine();
        if (take == Take::Failed) {
            endRun(interpreter_, "script read failed", exitcode::readFailed);
            postClose();
            return;
        }
        if (take == Take::ScriptEnd) {
            state.exitRequested = true;
            break;
        }
        Flow flow = runOneLine();
        if (flow == Flow::EndRun) {
            tellRunEnd(interpreter_); // the command that ended the run has decided how
            postClose();
            return;
        }
        // The then-part IF prepared runs next, as a line of its own, unless the IF line was
        // asked to be the last (a dry run's line limit): a then-part that expands to another
        // IF would otherwise never let the run end.
        if (flow == Flow::RunThenPart && !state.exitRequested) {
            readNext_ = false;
            continue;
        }
        if (!state.exitRequested && source_.atEnd()) state.exitRequested = true;
        if (state.exitRequested) break;
    }
    if (control_.labelSearch) {
        showMessageBox(interpreter_, interpreter_.mainWindow, "Label not found", control_.labelTarget.str(),
                       winapi::MB_OK | winapi::MB_ICONSTOP);
        endRun(interpreter_, "Label not found: " + control_.labelTarget.str(), exitcode::labelNotFound);
    } else if (state.closing) {
        endRun(interpreter_, "closed", exitcode::closed);
    } else {
        endRun(interpreter_, "script ended", state.exitCode); // EXIT n left its n
    }
    postClose();
}

} // namespace zemok
