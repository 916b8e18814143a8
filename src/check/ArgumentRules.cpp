#include "check/Rules.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "windows/Placement.h"

namespace zemok::check {

namespace {

struct Place {
    const CheckedLine& line;
    const Statement& statement;
    Findings& findings;
    void warn(const std::string& text, std::string_view rule) const {
        report(findings, line.number, statement.column, Severity::warning, text, rule);
    }
};

std::string firstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }
std::string afterFirstWord(std::string_view text) {
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return "";
    return trimLeftChar(ShortString(text.substr(blank)), ' ').str();
}

bool isShowKeyword(const std::string& word) {
    ShortString upper = upperCase(word);
    return upper == "FULL" || upper == "NORMAL" || upper == "HIDE" || upper == "ICON";
}

// Looks like x:y... : digits and colons, begun by a digit or a sign.
bool looksLikePlacement(const std::string& word) {
    if (word.find(':') == std::string::npos) return false;
    for (char ch : word)
        if (!(ch >= '0' && ch <= '9') && ch != ':' && ch != '-' && ch != '+' && ch != '$') return false;
    return true;
}

bool isPlacement(const std::string& word) { return parsePlacement(word, 1024, 768).kind != Placement::none; }

void checkQuotedTitle(const Place& at, const std::string& title) {
    if (!title.empty() && (title[0] == '"' || title[0] == '\''))
        at.warn("quotes are part of the title here: this looks for a caption with " + title.substr(0, 1) + " in it",
                "quoted-title");
}

void checkWait(const Place& at, const std::string& argument) {
    ShortString upper = upperCase(argument);
    if (argument.empty()) {
        at.warn("WAIT alone does nothing: give it seconds, ON, OFF or DROP", "number-argument");
        return;
    }
    if (upper.startsWith("OFF") || upper.startsWith("ON") || upper.startsWith("DROP")) return;
    // WAIT 0 waits for ever: a trap, but also the way to wait until the icon is closed.
    if (!parseNumber(argument))
        at.warn("WAIT " + argument + ": \"" + argument +
                    "\" is no number and no ON, OFF or DROP, so the line does nothing",
                "number-argument");
}

void checkInc(const Place& at, const std::string& argument) {
    std::string step = afterFirstWord(argument);
    if (!step.empty() && !parseNumber(step))
        at.warn("the step \"" + step + "\" is no number, so INC adds 1", "number-argument");
}

void checkShow(const Place& at, const std::string& argument) {
    std::string word = firstWord(argument), rest = afterFirstWord(argument);
    if (looksLikePlacement(word) && !isPlacement(word)) {
        at.warn(word + " is no placement (x:y or x:y:w:h), so the title is \"" + argument + "\"", "show-placement");
        return;
    }
    std::string next = firstWord(rest);
    if ((isPlacement(word) && isShowKeyword(next)) || (isShowKeyword(word) && isPlacement(next))) {
        at.warn("a placement and a keyword are never both taken: the title is \"" + rest + "\"", "show-placement");
        return;
    }
    checkQuotedTitle(at, isPlacement(word) || isShowKeyword(word) ? rest : argument);
}

// "10s", "5sec", "2m": digits with a unit, which the number syntax does not take.
bool looksLikeTimeWithUnit(const std::string& word) {
    std::size_t digits = word.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos) return false;
    ShortString unit = upperCase(word.substr(digits));
    for (std::string_view known : {"S", "SEC", "SECS", "SECOND", "SECONDS", "M", "MIN", "MINS", "MS", "H"})
        if (unit.str() == known) return true;
    return false;
}

void checkWindowWait(const Place& at, const std::string& argument) {
    std::string rest = afterFirstWord(argument);
    std::string word = firstWord(argument);
    if (!rest.empty() && looksLikeTimeWithUnit(word)) {
        at.warn("\"" + word + "\" is no number of seconds (write " +
                    word.substr(0, word.find_first_not_of("0123456789")) + "), so the whole \"" + argument +
                    "\" is the title and the wait has no time limit",
                "number-title");
        return;
    }
    if (rest.empty() && parseNumber(argument)) {
        at.warn("\"" + argument +
                    "\" alone is the title, not a time-out: this waits without a limit for a caption "
                    "holding " +
                    argument,
                "number-title");
        return;
    }
    checkQuotedTitle(at, parseNumber(firstWord(argument)) ? rest : argument);
}

void checkSet(const Place& at, const std::string& argument) {
    std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        at.warn("SET without = does nothing", "set-syntax");
        return;
    }
    std::string name = argument.substr(0, equals);
    if (!name.empty() && name.back() == ' ')
        at.warn("the name \"" + name + "\" ends with a blank, which %" + trimRightChar(ShortString(name), ' ').str() +
                    "% never finds; write SET name=value",
                "set-syntax");
}

// What a command does without the argument it needs; none for a command that does without.
const char* withoutArgument(CommandId id) {
    switch (id) {
    case CommandId::RUN: return "RUN without a program starts nothing and sets error level 2";
    case CommandId::CLOSE: return "CLOSE without a title closes nothing and sets error level 2";
    case CommandId::QUIT: return "QUIT without a title ends nothing and sets error level 2";
    case CommandId::SPLIT: return "SPLIT without a name and a separator changes nothing";
    default: return nullptr;
    }
}

void checkSplit(const Place& at, const ParsedLine& parsed) {
    if (parsed.firstBlank == 1)
        at.warn("SPLIT " + parsed.argument.str() +
                    " has no separator or position: it changes nothing, and $P1 and $P2 keep their values",
                "missing-argument");
}

void checkStatement(const CheckedLine& line, const Statement& statement, Findings& findings) {
    const ParsedLine& parsed = statement.parsed;
    std::string argument = parsed.argument.str();
    Place at{line, statement, findings};
    if (argument.empty() && withoutArgument(parsed.command)) {
        at.warn(withoutArgument(parsed.command), "missing-argument");
        return;
    }
    if (holdsReference(argument)) return;
    if (parsed.command == CommandId::SPLIT) checkSplit(at, parsed);
    switch (parsed.command) {
    case CommandId::WAIT: checkWait(at, argument); break;
    case CommandId::INC: checkInc(at, argument); break;
    case CommandId::SHOW: checkShow(at, argument); break;
    case CommandId::WAITOPEN:
    case CommandId::WAITCLOSE: checkWindowWait(at, argument); break;
    case CommandId::CLOSE:
    case CommandId::QUIT: checkQuotedTitle(at, argument); break;
    case CommandId::SET: checkSet(at, argument); break;
    default: break;
    }
}

} // namespace

void checkArguments(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements)
            checkStatement(line, statement, findings);
}

} // namespace zemok::check
