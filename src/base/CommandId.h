// The commands a script line can hold, their words, and the lookup text the parser searches,
// all expanded from the one list in base/CommandList.h.
#pragma once

#include "base/CommandList.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zemok {

enum class CommandId {
#define ZEMOK_COMMAND_ID(id, word, handler) id,
#define ZEMOK_LINE_KIND_ID(id, handler) id,
    ZEMOK_COMMANDS(ZEMOK_COMMAND_ID) ZEMOK_LINE_KINDS(ZEMOK_LINE_KIND_ID)
#undef ZEMOK_COMMAND_ID
#undef ZEMOK_LINE_KIND_ID
};

// The command words, in the order of CommandId (the line kinds after the commands have none).
inline constexpr std::string_view commandWords[] = {
#define ZEMOK_COMMAND_WORD(id, word, handler) word,
    ZEMOK_COMMANDS(ZEMOK_COMMAND_WORD)
#undef ZEMOK_COMMAND_WORD
};

inline constexpr std::size_t commandWordCount = std::size(commandWords);
// Every CommandId: the commands and the line kinds after them.
#define ZEMOK_LINE_KIND_ONE(id, handler) +1
inline constexpr std::size_t commandIdCount = commandWordCount ZEMOK_LINE_KINDS(ZEMOK_LINE_KIND_ONE);
#undef ZEMOK_LINE_KIND_ONE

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
