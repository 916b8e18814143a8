#include "check/Rules.h"

#include "base/TextOps.h"

namespace zemok::check {

namespace {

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

// Words of DOS batch files that authors write out of habit; each starts a program of that name,
// which no system has, and what ZEMOK does instead.
struct ForeignWord {
    std::string_view word, instead;
};
constexpr ForeignWord foreignWords[] = {
    {"ECHO", "show a text with MESSAGE"},
    {"PAUSE", "wait for the user with MESSAGE, or for a time with WAIT"},
    {"CALL", "start the other script as a program line (zemok.exe OTHER.SCR)"},
    {"CLS", "ZEMOK has no screen to clear: leave the line out"},
    {"START", "start a program with RUN (after WAIT OFF, ZEMOK does not wait for it)"},
};

bool reportForeignWord(const CheckedLine& line, const Statement& statement, const ShortString& upper,
                       Findings& findings) {
    for (const ForeignWord& foreign : foreignWords)
        if (upper.str() == foreign.word) {
            report(findings, line.number, statement.column, Severity::warning,
                   upper.str() + " is a command of batch files, not of ZEMOK: this line starts a program named " +
                       upper.str() + "; " + std::string(foreign.instead),
                   "foreign-command");
            return true;
        }
    return false;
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
    if (reportForeignWord(line, statement, upper, findings)) return;
    std::string_view near = nearestCommand(upper);
    if (!near.empty())
        report(findings, line.number, statement.column, Severity::warning,
               upper.str() + " is not a command; this line starts a program named " + upper.str() + ". Did you mean " +
                   std::string(near) + "?",
               "unknown-command")
            .fix = Fix{statement.column, upper.size(), std::string(near)};
}

} // namespace

void checkCommandWords(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements)
            if (statement.parsed.command == CommandId::ProgramLine) checkProgramLine(line, statement, findings);
}

} // namespace zemok::check
