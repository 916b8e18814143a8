// ScriptEngine: the interpreter's run loop. It loads the script (command text, streaming from
// the open file, or all lines into memory first), then reads, expands, parses, optionally
// traces and dispatches one line per iteration until the script ends, EXIT is met or the main
// window closes, and finally asks the main window to close.
#pragma once

#include "base/CommandContext.h"
#include "base/Interpreter.h"
#include "base/ParsedLine.h"
#include "base/ShortString.h"
#include "engine/ScriptSource.h"

#include <cstdint>

namespace zemok {

class ScriptEngine {
  public:
    explicit ScriptEngine(Interpreter& interpreter) : interpreter_(interpreter), source_(interpreter) {}

    void run();

    // Ends every later run after this many lines, as if the script ended there. No limit unless
    // set; the fuzz target sets one so that no script can keep it from its next input.
    void limitLines(std::uint64_t lines) { lineBudget_ = lines; }

    // The last run could not load its script (it showed "Error loading script file.").
    bool loadFailed() const { return loadFailed_; }

  private:
    enum class Take { Line, ScriptEnd, Failed };

    bool load();
    std::string_view loadScriptFile();
    void tellRunStarts(const ShortString& script);
    void reportLoadFailure(std::string_view failure);
    Take takeNextLine();
    Flow runOneLine();
    void postClose();

    Interpreter& interpreter_;
    ScriptSource source_;
    RunControl control_;
    ParsedLine parsed_;    // the current line, parsed
    ShortString rawLine_;  // the current line as read, before expansion (IF's then-part)
    bool readNext_ = true; // false: run parsed_.line again as it stands (IF's then-part)
    int lineNumber_ = 0;   // of the line that runs now; a then-part keeps its IF's
    std::uint64_t lineBudget_ = UINT64_MAX;
    bool loadFailed_ = false;
};

} // namespace zemok
