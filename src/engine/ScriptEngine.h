// ScriptEngine: the interpreter's run loop. It loads the script (command text, streaming from
// the open file, or all lines into memory first), then reads, expands, parses, optionally
// traces and dispatches one line per iteration until the script ends, EXIT is met or the main
// window closes, and finally asks the main window to close.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"
#include "engine/ShortString.h"

#include <cstdint>

namespace zemok {

class ScriptEngine {
  public:
    explicit ScriptEngine(Interpreter& interpreter) : interpreter(interpreter) {}

    void run();

    // The line source, also used by MESSAGE to read its block.
    bool nextScriptLine(ShortString& text);
    bool atScriptEnd();
    void rewindScript();

    // Ends the run at once: WM_CLOSE unless closing, and run returns without a further step.
    void endRunNow();

    Interpreter& interpreter;
    ParsedLine parsed;          // the current line, parsed
    ShortString rawLine;        // the current line as read, before expansion (IF's then-part)
    bool readNext = true;       // false: run `parsed.line` again as it stands (set by IF)
    bool labelSearch = false;   // GOTO is looking for labelTarget
    ShortString labelTarget;    // upper case
    bool traceOn = false;       // each line is shown in a box before it runs
    std::int16_t listIndex = 0; // next entry of scriptLines (memory mode)

  private:
    bool load();
    bool openScriptFile();
    void readWholeScript();
    void reportLoadFailure();
    bool takeNextLine(); // false: the run is over
    void runOneLine();
    void dispatch();
    void postClose();
    bool commandMode() const;

    bool runEnded_ = false;   // a handler ended the run at once
    bool scriptLost_ = false; // the script file could not be reopened
    bool commandMode_ = false;
    int linesRead_ = 0;  // physical lines read since the script was (re)opened
    int lineNumber_ = 0; // the number of the line that runs now
};

} // namespace zemok
