// ScriptSource: the run loop's line source over the interpreter's state. In command mode (/C)
// it holds no lines (the command was taken as the first line); in streaming mode it reads the
// open script file; in memory mode it walks the lines read at load.
#pragma once

#include "base/CommandContext.h"
#include "base/Interpreter.h"
#include "engine/MemoryLineCache.h"

#include <cstddef>
#include <string_view>

namespace zemok {

class ScriptSource : public LineSource {
  public:
    explicit ScriptSource(Interpreter& interpreter) : interpreter_(interpreter) {}

    // Opens state.scriptName for reading; false when it cannot be opened.
    bool openFile();
    // Reads the open file once to learn its code page (base/ScriptEncoding.h); a UTF-8 script is
    // read as UTF-8 from then on, also when a rewind opens it anew, and only when the ANSI code
    // page holds every line of it. Empty when the script may run, else why it may not.
    std::string_view decideEncoding();
    // Memory mode: reads the open file whole into state.scriptLines and closes it. False when a
    // read fails or the list refuses a line: then nothing of the script may run.
    bool readWholeFile();

    bool nextLine(ShortString& text) override;
    bool atEnd() override;
    void rewind() override;
    // Memory mode: the parse of the line read last when it holds no reference, else null (the
    // line is expanded and parsed as it runs).
    const ParsedLine* parsedOfLineRead();
    // The expansion plan of the line just read, when it is a line of a script in memory that
    // holds a reference; else null.
    const ExpansionPlan* planOfLineRead();
    // Memory mode, in a search for `label`: steps over the next line when it holds no reference
    // (Passed, or Found when it is the label); else (Read) it is to be read as any line.
    MemoryLineCache::Search stepInSearch(const ShortString& label);
    // The number of physical lines read since the script was opened or rewound: the number of
    // the line read last.
    int linesRead() const { return linesRead_; }

  private:
    bool noLines() const; // command mode, or the script file could not be reopened
    bool fileUnchanged(); // the open script file is still the file its name stands for, as it was
    void closeFile();

    Interpreter& interpreter_;
    MemoryLineCache cache_;     // what is known of scriptLines (memory mode)
    std::size_t listIndex_ = 0; // next entry of scriptLines (memory mode)
    bool scriptLost_ = false;   // a rewind could not reopen the script file
    bool utf8_ = false;         // the script is UTF-8 (decideEncoding)
    int linesRead_ = 0;
};

} // namespace zemok
