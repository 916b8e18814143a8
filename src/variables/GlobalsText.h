// The text that holds every global variable: entries "NAME=value" each followed by one TAB,
// names in upper case beginning with "$$", nothing between entries, at most 254 characters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zemok {

constexpr std::size_t maxGlobalsText = 254;

// Where the entry of `upperName` begins: the first "NAME=" at the start or right after a TAB.
std::optional<std::size_t> findGlobalEntry(std::string_view text, std::string_view upperName);

// The value of `upperName` (up to the next TAB), or the empty text when it has no entry.
std::string globalValue(std::string_view text, std::string_view upperName);

// Removes the entry of `upperName` (name, "=", value, TAB); the text is unchanged when there is none.
std::string removeGlobal(std::string_view text, std::string_view upperName);

// Appends an entry for `upperName`; nothing when the text would grow past maxGlobalsText.
std::optional<std::string> appendGlobal(std::string_view text, std::string_view upperName, std::string_view value);

// Every entry of the text, name to value; a piece without "=" is passed over.
std::map<std::string, std::string> globalEntries(std::string_view text);

} // namespace zemok
