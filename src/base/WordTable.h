// Word tables: the keywords of a command as one text, each ended by "|" and the whole begun by
// one ("|FULL|NORMAL|HIDE|ICON|"). A word is looked for as "|WORD|"; the match selects the entry
// it begins in, so a word that holds a "|" itself ("HIDE|ICON") selects its first part.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zemok {

// The 0-based entry of `table` that "|word|" begins in, or none when the table holds no match.
std::optional<std::size_t> findTableEntry(std::string_view table, std::string_view word);

} // namespace zemok
