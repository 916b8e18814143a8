#include "check/Rules.h"

#include "base/TextOps.h"

namespace zemok::check {

namespace {

// One letter missing, one added, or two neighbours swapped.
bool oneSlipApart(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        std::size_t i = 0;
        while (i < a.size() && a[i] == b[i])
            ++i;
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
    }
    if (a.size() + 1 == b.size()) std::swap(a, b);
    if (a.size() != b.size() + 1) return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    return a.substr(i + 1) == b.substr(i);
}

bool lettersOnly(std::string_view word) {
    for (char ch : word)
        if (ch < 'A' || ch > 'Z') return false;
    return !word.empty();
}

// The first word of a program line as the parser cut it.
std::string_view programWord(std::string_view line) { return line.substr(0, commandWordEnd(line)); }

// A program name is rarely this close to a command; two-letter commands are left out, since
// three-letter programs (CMD) lie one letter from them.
std::string_view nearestCommand(std::string_view upperWord) {
    if (upperWord.size() < 3 || !lettersOnly(upperWord)) return {};
    for (std::string_view word : commandWordList())
        if (word.size() >= 3 && oneSlipApart(upperWord, word)) return word;
    return {};
}

void checkProgramLine(const CheckedLine& line, const Statement& statement, Findings& findings) {
    std::string_view word = programWord(statement.parsed.line);
    if (holdsReference(word)) return;
    std::size_t tab = word.find('\t');
    if (tab != std::string_view::npos) {
        ShortString before = upperCase(word.substr(0, tab));
        if (isCommandWord(before))
            report(findings, line.number, statement.column + tab, Severity::warning,
                   "a tab does not end the command word: this line starts a program named \"" + std::string(word) +
                       "\"; write a blank after " + before.str(),
                   "tab-after-command");
        return;
    }
    ShortString upper = upperCase(trimRightChar(ShortString(word), '='));
    std::string_view near = nearestCommand(upper);
    if (!near.empty())
        report(findings, line.number, statement.column, Severity::warning,
               upper.str() + " is not a command; this line starts a program named " + upper.str() + ". Did you mean " +
                   std::string(near) + "?",
               "unknown-command");
}

} // namespace

void checkCommandWords(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements)
            if (statement.parsed.command == CommandId::ProgramLine) checkProgramLine(line, statement, findings);
}

} // namespace zemok::check
