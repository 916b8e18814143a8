#include "variables/GlobalsText.h"

namespace zemok {

namespace {

constexpr char entryEnd = '\t';

} // namespace

std::optional<std::size_t> findGlobalEntry(std::string_view text, std::string_view upperName) {
    std::string needle = std::string(upperName) + "=";
    // A match inside a value is passed over: in "$$A=$$B=1", TAB, "$$B=2", TAB, the search for $$B
    // skips offset 4 and returns 10.
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1))
        if (at == 0 || text[at - 1] == entryEnd) return at;
    return std::nullopt;
}

std::string globalValue(std::string_view text, std::string_view upperName) {
    std::optional<std::size_t> at = findGlobalEntry(text, upperName);
    if (!at) return std::string();
    std::size_t from = *at + upperName.size() + 1;
    return std::string(text.substr(from, text.find(entryEnd, from) - from));
}

std::string removeGlobal(std::string_view text, std::string_view upperName) {
    std::optional<std::size_t> at = findGlobalEntry(text, upperName);
    if (!at) return std::string(text);
    std::size_t end = text.find(entryEnd, *at + upperName.size() + 1);
    // The TAB goes too, or a stray one would stay between entries.
    end = end == std::string_view::npos ? text.size() : end + 1;
    return std::string(text.substr(0, *at)) + std::string(text.substr(end));
}

std::optional<std::string> appendGlobal(std::string_view text, std::string_view upperName, std::string_view value) {
    std::string entry = std::string(upperName) + "=" + std::string(value) + entryEnd;
    // The closing TAB counts; a text of exactly 254 characters still fits.
    if (text.size() + entry.size() > maxGlobalsText) return std::nullopt;
    return std::string(text) + entry;
}

std::map<std::string, std::string> globalEntries(std::string_view text) {
    std::map<std::string, std::string> entries;
    while (!text.empty()) {
        std::size_t tab = text.find('\t');
        std::string_view entry = text.substr(0, tab);
        std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos)
            entries[std::string(entry.substr(0, equals))] = std::string(entry.substr(equals + 1));
        if (tab == std::string_view::npos) break;
        text.remove_prefix(tab + 1);
    }
    return entries;
}

} // namespace zemok
