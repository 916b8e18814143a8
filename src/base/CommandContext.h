// What every command handler is handed, and what it tells the run loop. A handler reaches the
// interpreter, the parsed line and the loop's own line source and switches through the context
// only, so no subsystem needs to know the run loop.
#pragma once

#include "base/Interpreter.h"
#include "base/ParsedLine.h"
#include "base/ShortString.h"

namespace zemok {

// The run loop's line source: the command text of /C, the open script file, or the script in
// memory. MESSAGE reads its block through it; GOTO rewinds it.
class LineSource {
  public:
    virtual ~LineSource() = default;
    virtual bool nextLine(ShortString& text) = 0; // false: end of script or a read failure
    virtual bool atEnd() = 0;
    virtual void rewind() = 0;
};

// What the loop does after a handler has run.
enum class Flow {
    Next,        // read the next line
    RunThenPart, // run line.line (IF's then-part) as the next line, without reading
    EndRun       // WM_CLOSE unless closing; run returns at once
};

// The loop's own switches, changed by GOTO and TRACE and read by the loop before each line.
struct RunControl {
    bool labelSearch = false; // GOTO set it: lines are skipped until the label labelTarget
    ShortString labelTarget;  // upper case
    bool traceOn = false;     // TRACE ON: each line is shown in a box before it runs
};

struct CommandContext {
    Interpreter& interpreter;
    ParsedLine& line;     // the expanded, parsed line; a then-part is left in line.line for RunThenPart
    ShortString& rawLine; // the line as read, before expansion (IF's then-part search)
    LineSource& source;
    RunControl& run;
};

using CommandHandler = Flow (*)(CommandContext&);

} // namespace zemok
