// What each line of a script is to the run loop: a command (its then-parts included), a comment,
// a label, or a line that a MESSAGE block takes and that never runs. Read from the lines as
// written, before references are replaced, so a line made of references is taken as it stands.
// The checker, the dry run and the debugger read scripts through this.
#pragma once

#include "base/ParsedLine.h"
#include "engine/ConditionTable.h"

#include <cstddef>
#include <vector>

namespace zemok {

enum class LineRole {
    command,        // runs as a command (a program line too)
    comment,        // empty, or begun by ";": the run loop passes it
    label,          // begun by ":": the run loop passes it
    messageText,    // a text line of a MESSAGE block
    messageInclude, // an "@file" line of a block
    blockEnd,       // the end line of a block
};

// A line the run loop stops on: a command.
inline bool runsAsCommand(LineRole role) { return role == LineRole::command; }

// A command as written on a line: the line itself, or the then-part of an IF on it.
struct LineStatement {
    std::size_t column = 1; // where its first character stands in the line as written
    ParsedLine parsed;      // references are not replaced: %1 stays %1
    // For an IF: its NOT and its condition, as the run reads them.
    bool notFlag = false;
    ConditionShape condition;
};

// The line as a command, then each then-part of its IFs (an IF may hold an IF).
std::vector<LineStatement> readStatements(const ShortString& text);

// Reads a script's lines in order. A MESSAGE, also as a then-part, takes the lines after it up
// to its end line: a run reads them so when its IF holds.
class LineRoles {
  public:
    // The role of the next line; a command's statements are left in `statements`, which is
    // emptied for every other line.
    LineRole next(const ShortString& text, std::vector<LineStatement>& statements);
    LineRole next(const ShortString& text);
    // The number (from 1, of the lines given so far) of the MESSAGE line whose block is still
    // open; 0 when none is.
    std::size_t openBlock() const { return openBlock_; }

  private:
    std::size_t lines_ = 0;
    std::size_t openBlock_ = 0;
};

} // namespace zemok
