#include "engine/ScriptSource.h"

namespace zemok {

bool ScriptSource::noLines() const { return interpreter_.state.commandMode || scriptLost_; }

// The stamp is taken before the file is opened: a change in between shows as a change at the
// next rewind, never as the old file passing for the new one.
bool ScriptSource::openFile() {
    InterpreterState& state = interpreter_.state;
    FileSystem& files = interpreter_.platform.files;
    std::optional<FileStamp> stamp = files.fileStamp(state.scriptName.str());
    auto file = files.openRead(state.scriptName.str());
    if (!file) return false;
    state.scriptFile = std::make_unique<ScriptFile>(std::move(file), stamp);
    if (utf8_) state.scriptFile->readAsUtf8(interpreter_.platform.environment);
    state.scriptFileOpen = true;
    return true;
}

std::string_view ScriptSource::decideEncoding() {
    ScriptFile& file = *interpreter_.state.scriptFile;
    ScriptEncodingScan scan;
    if (!file.scanEncoding(scan)) return "a read failure";
    if (!scan.isUtf8()) return {};
    utf8_ = true;
    file.readAsUtf8(interpreter_.platform.environment);
    ShortString line;
    while (!file.atEnd())
        if (!file.readLine(line)) return "a line the ANSI code page cannot hold";
    if (!file.rewind()) return "a read failure";
    return {};
}

void ScriptSource::closeFile() {
    interpreter_.state.scriptFile.reset();
    interpreter_.state.scriptFileOpen = false;
}

// A read that fails part-way leaves the rest of the script unknown; running the part before it
// would run a different script, so the whole load counts as failed.
bool ScriptSource::readWholeFile() {
    InterpreterState& state = interpreter_.state;
    state.scriptLines = std::make_unique<LineList>(20, state.capacityOk);
    listIndex_ = 0;
    bool readFailed = false;
    ShortString line;
    while (!state.scriptFile->atEnd() && state.capacityOk) {
        if (!state.scriptFile->readLine(line)) {
            readFailed = true;
            break;
        }
        state.scriptLines->append(line.str());
    }
    closeFile();
    cache_.reset(state.scriptLines.get());
    return !readFailed && state.capacityOk;
}

bool ScriptSource::nextLine(ShortString& text) {
    InterpreterState& state = interpreter_.state;
    text.cut(0);
    if (noLines()) return false;
    if (state.memoryMode) {
        const LineList* lines = state.scriptLines.get();
        if (!lines || listIndex_ >= lines->count()) return false;
        text.assign(lines->at(listIndex_++));
        linesRead_ = static_cast<int>(listIndex_);
        return true;
    }
    if (!state.scriptFileOpen || !state.scriptFile->readLine(text)) return false;
    ++linesRead_;
    return true;
}

const ParsedLine* ScriptSource::parsedOfLineRead() {
    if (!interpreter_.state.memoryMode || !interpreter_.state.scriptLines || listIndex_ == 0) return nullptr;
    return cache_.parsed(listIndex_ - 1);
}

const ExpansionPlan* ScriptSource::planOfLineRead() {
    if (!interpreter_.state.memoryMode || !interpreter_.state.scriptLines || listIndex_ == 0) return nullptr;
    return cache_.plan(listIndex_ - 1);
}

MemoryLineCache::Search ScriptSource::stepInSearch(const ShortString& label) {
    InterpreterState& state = interpreter_.state;
    if (noLines() || !state.memoryMode || !state.scriptLines) return MemoryLineCache::Search::Read;
    MemoryLineCache::Search step = cache_.inSearch(listIndex_, label);
    if (step != MemoryLineCache::Search::Read) linesRead_ = static_cast<int>(++listIndex_);
    return step;
}

bool ScriptSource::atEnd() {
    InterpreterState& state = interpreter_.state;
    if (noLines()) return true;
    if (state.memoryMode) return !state.scriptLines || listIndex_ >= state.scriptLines->count();
    return !state.scriptFileOpen || state.scriptFile->atEnd();
}

// The open file is asked first, which is cheaper than a look-up by name: while it says what
// it said when its name was last found to lead to it unchanged, the name is not looked up. A file
// that no name leads to any more is opened anew by its name, whatever the name's stamp says.
// Otherwise the name is looked up; the open file was asked before, so a change in between shows
// at the next jump.
bool ScriptSource::fileUnchanged() {
    InterpreterState& state = interpreter_.state;
    if (!state.scriptFileOpen || !state.scriptFile->stamp()) return false;
    ScriptFile& file = *state.scriptFile;
    std::optional<OpenFileStamp> held = file.openStamp();
    if (held && file.confirmedAs(*held)) return true;
    if (held && !held->named) return false;
    std::optional<FileStamp> now = interpreter_.platform.files.fileStamp(state.scriptName.str());
    if (!now || !(*now == *file.stamp())) return false;
    if (held) file.confirm(*held);
    return true;
}

// A rewind reads the script as the file now is: the open file is read again from its start only
// while the name still stands for that file, unchanged; an edited or replaced file is opened
// anew, and a deleted one leaves no lines.
void ScriptSource::rewind() {
    if (interpreter_.state.commandMode) return;
    linesRead_ = 0;
    if (interpreter_.state.memoryMode) {
        listIndex_ = 0;
        return;
    }
    if (fileUnchanged() && interpreter_.state.scriptFile->rewind()) return;
    closeFile();
    scriptLost_ = !openFile();
}

} // namespace zemok
