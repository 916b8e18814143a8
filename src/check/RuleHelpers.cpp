/*
 * Small helpers the rule families share: adding a finding, comparing words and listing the command
 * words taken from the interpreter's own table.
 */
#include "check/Rules.h"

#include "engine/CommandTable.h"

namespace zemok::check {

// The reference points into the vector, so it holds only until the next finding is added.
Finding& report(Findings& findings, std::size_t line, std::size_t column, Severity severity, std::string text,
                std::string_view rule) {
    findings.push_back(Finding{line, column, severity, std::move(text), std::string(rule), std::nullopt});
    return findings.back();
}

bool oneSlipApart(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        std::size_t i = 0;
        while (i < a.size() && a[i] == b[i])
            ++i;
        // Equal words end with i at the size and give false; one replaced letter does too. GTOO
        // and GOTO differ first at i = 1, where the crossed pair matches and the rests "O" are
        // equal.
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
    }
    // From here on a is the longer word, so one removal covers both a missing and an added letter.
    if (a.size() + 1 == b.size()) std::swap(a, b);
    if (a.size() != b.size() + 1) return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    return a.substr(i + 1) == b.substr(i);
}

bool holdsReference(std::string_view text) { return text.find('%') != std::string_view::npos; }

const std::vector<std::string_view>& commandWordList() {
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> list;
        // Relies on the ids running from 0 to commandIdCount - 1 without gaps.
        for (std::size_t i = 0; i < commandIdCount; ++i) {
            std::string_view word = commandEntry(static_cast<CommandId>(i)).word;
            if (!word.empty()) list.push_back(word); // program, comment and label lines have none
        }
        return list;
    }();
    return words;
}

bool isCommandWord(std::string_view upperWord) {
    for (std::string_view word : commandWordList())
        if (word == upperWord) return true;
    return false;
}

} // namespace zemok::check
