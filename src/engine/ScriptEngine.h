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
#include <string>

namespace zemok {

class ScriptEngine {
  public:
    explicit ScriptEngine(Interpreter& interpreter) : interpreter_(interpreter), source_(interpreter) {}

    void run();

    // Ends every later run after this many lines, as if the script ended there. No limit unless
    // set; the fuzz target sets one so that no script can keep it from its next input.
    void limitLines(std::uint64_t lines) { lineBudget_ = lines; }

    // The last run could not load its script (it showed "Error loading script file."), and why:
    // "not found", "not a text file with CR LF line ends" ...; empty when it loaded.
    bool loadFailed() const { return !loadFailure_.empty(); }
    const std::string& loadFailure() const { return loadFailure_; }

  private:
    enum class Take { Line, ScriptEnd, Failed };

    bool load();
    std::string_view loadScriptFile();
    void tellRunStarts(const ShortString& script);
    void reportLoadFailure(std::string_view failure);
    Take takeNextLine();
    bool stepInSearch();
    Flow runOneLine();
    void postClose();

    Interpreter& interpreter_;
    ScriptSource source_;
    RunControl control_;
    ParsedLine parsed_;                   // the current line, parsed
    ShortString rawLine_;                 // the current line as read, before expansion (IF's then-part)
    bool readNext_ = true;                // false: run parsed_.line again as it stands (IF's then-part)
    bool parsedKnown_ = false;            // parsed_ is the known parse of a line without references
    const ExpansionPlan* plan_ = nullptr; // the line read is expanded from this plan
    int lineNumber_ = 0;                  // of the line that runs now; a then-part keeps its IF's
    std::uint64_t lineBudget_ = UINT64_MAX;
    std::string loadFailure_;
};

} // namespace zemok
