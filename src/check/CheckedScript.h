// The script as the checker sees it: every line as the interpreter's line reader gives it, what
// the run loop takes it for (a command, or a line a MESSAGE block takes), and a command's
// statements parsed by the interpreter's own parser with its references left as written. The
// rules read only this.
#pragma once

#include "engine/LineRoles.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zemok::check {

// A command as written on a line: the line itself, or the then-part of an IF on it.
using Statement = LineStatement;

// What an IF line is made of, as the interpreter's condition table reads it.
struct IfShape {
    bool notFlag = false;
    const ConditionKeyword* row = nullptr; // the keyword's row; null for a comparison or none
    std::string keyword;                   // the row's keyword, "==" for a comparison, or "" for none
    std::string condition;                 // the text of the condition after NOT (keyword and operands)
    bool wellFormed = true;                // false: the condition is always false, also with NOT
    std::optional<Statement> thenPart;
};

struct CheckedLine {
    std::size_t number = 0;
    std::string text;       // as read: at most 255 characters
    std::size_t length = 0; // the length in the file, what was dropped past 255 included
    LineRole role = LineRole::command;
    std::vector<Statement> statements; // the line, then its then-parts (an IF may hold an IF)
    std::vector<IfShape> ifs;          // one for each IF among the statements, in order
    bool reachable = true;
};

// A line the run loop reads as a command line: a command, a comment or a label.
inline bool readAsCommandLine(LineRole role) {
    return role == LineRole::command || role == LineRole::comment || role == LineRole::label;
}

struct CheckedScript {
    std::string fileType; // what the interpreter's load check says: "TXT" loads
    std::vector<CheckedLine> lines;
    bool readFailed = false;
    bool notInCodePage = false;           // UTF-8 with a character the ANSI code page cannot hold: not loaded
    unsigned codePage = 1252;             // the ANSI code page a UTF-8 script was read in
    bool cutShort = false;                // more lines than the checker reads
    std::optional<std::size_t> openBlock; // the MESSAGE line whose block the script ends in
};

// The command word of a statement's line (upper case, as parsed), or "" for a line without one.
std::string commandWordOf(const Statement& statement);

} // namespace zemok::check
