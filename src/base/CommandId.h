// The commands a script line can hold, their words, and the lookup text the parser searches.
// The words are listed once, in the order of CommandId; the lookup text is built from them.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zemok {

enum class CommandId {
    CD,
    CLOSE,
    COPY,
    DEL,
    EXACT,
    EXIT,
    FONT,
    GOTO,
    ICON,
    IF,
    INC,
    TripleSlash,
    LABEL,
    MD,
    MENU,
    MESSAGE,
    NETADD,
    NETSTOP,
    PLAY,
    PRINT,
    PRINTER,
    QUIT,
    RD,
    REM,
    RENAME,
    RESTART,
    RUN,
    SET,
    SHOW,
    SPLIT,
    TRACE,
    WAIT,
    WAITCLOSE,
    WAITOPEN,
    // Lines that hold no command word.
    ProgramLine, // its first word is no command: the line starts a program
    CommentLine, // empty, or begun by ";"
    LabelLine    // begun by ":"
};

// The command words, in the order of CommandId (the line kinds after WAITOPEN have none).
inline constexpr std::string_view commandWords[] = {
    "CD",     "CLOSE",   "COPY", "DEL",     "EXACT",  "EXIT",    "FONT",  "GOTO",  "ICON",      "IF",      "INC", "///",
    "LABEL",  "MD",      "MENU", "MESSAGE", "NETADD", "NETSTOP", "PLAY",  "PRINT", "PRINTER",   "QUIT",    "RD",  "REM",
    "RENAME", "RESTART", "RUN",  "SET",     "SHOW",   "SPLIT",   "TRACE", "WAIT",  "WAITCLOSE", "WAITOPEN"};

inline constexpr std::size_t commandWordCount = std::size(commandWords);
inline constexpr std::size_t commandIdCount = static_cast<std::size_t>(CommandId::LabelLine) + 1;
static_assert(commandWordCount == static_cast<std::size_t>(CommandId::ProgramLine),
              "every command of CommandId has exactly one word, in the same order");

namespace detail {

constexpr std::size_t lookupTextLength() {
    std::size_t length = 1;
    for (std::string_view word : commandWords)
        length += word.size() + 1;
    return length;
}

struct LookupText {
    char text[lookupTextLength() + 1];
};

constexpr LookupText buildLookupText() {
    LookupText built{};
    std::size_t at = 0;
    built.text[at++] = '|';
    for (std::string_view word : commandWords) {
        for (char ch : word)
            built.text[at++] = ch;
        built.text[at++] = '|';
    }
    built.text[at] = '\0';
    return built;
}

inline constexpr LookupText lookupText = buildLookupText();

} // namespace detail

// "|CD|CLOSE|...|WAITOPEN|": a word found as "|WORD|" in it names the command of the entry the
// match begins in. The parser looks the word up through an index of commandWords instead, which
// gives the same entry for every word.
inline constexpr std::string_view commandLookupText{detail::lookupText.text, detail::lookupTextLength()};

} // namespace zemok
