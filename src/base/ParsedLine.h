// One script line, classified and split into its command word and argument.
#pragma once

#include "base/CommandId.h"
#include "base/ShortString.h"

#include <cstdint>
#include <optional>

namespace zemok {

// Where a trimmed line's first word ends: at its first blank, else at its first "="; npos for a
// line that is one word. The command is looked up by that word.
inline std::size_t commandWordEnd(std::string_view line) {
    std::size_t pos = findByte(line, ' ');
    return pos == std::string_view::npos ? findByte(line, '=') : pos;
}

struct ParsedLine {
    ShortString line; // the expanded line, trimmed of blanks and tabs at both ends
    CommandId command = CommandId::CommentLine;
    ShortString argument;        // text after the command word, case kept; a label's name
    ShortString argumentUpper;   // argument with a-z upper-cased; empty for comments and labels
    std::uint8_t firstBlank = 0; // 0: no argument; else 1-based first blank in argument, or 1

    void parseLine(bool labelSearch);
    // Steps over an operand taken from the front of argument (argumentUpper is left alone).
    void consumeOperand(std::string_view operand);
    // The argument's first word: its first firstBlank - 1 characters, or all of it.
    ShortString firstWord() const;
    // The argument's text up to its first blank, stepped over; none when no blank follows it
    // (a condition whose operand has nothing after it has no then-part).
    std::optional<ShortString> takeOperand();
};

} // namespace zemok
