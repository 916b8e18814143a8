/*
 * Looks up a word in a bar-separated table by plain text search.
 */
#include "base/WordTable.h"

#include <string>

namespace zemok {

std::optional<std::size_t> findTableEntry(std::string_view table, std::string_view word) {
    std::string needle;
    needle.reserve(word.size() + 2);
    needle.append(1, '|').append(word).append(1, '|');
    std::size_t at = table.find(needle);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t entry = 0;
    // The bars before the match number the entry: in "|FULL|NORMAL|HIDE|", NORMAL matches at 5
    // with one bar before it, which gives 1.
    for (std::size_t i = 0; i < at; ++i)
        if (table[i] == '|') ++entry;
    return entry;
}

} // namespace zemok
