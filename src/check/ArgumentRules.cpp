/*
 * Warns about arguments that the interpreter takes differently from how they read. checkArguments
 * hands each statement to checkStatement, which reports a missing argument, passes over text with
 * references, and otherwise runs the rules listed for the command in argumentRules. A rule gets
 * the argument as written and a Place, through which its findings go into the shared list. Each
 * rule tests its cases in a fixed order and mostly returns after the first warning, so a later
 * test can count on the earlier ones having failed.
 */
#include "check/Rules.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "engine/CommandTable.h"
#include "windows/Placement.h"
#include "windows/ShowModes.h"
#include "windows/WaitCommands.h"

#include <iterator>

namespace zemok::check {

namespace {

// Holds references only, so it must not outlive the checkStatement call that builds it. A warning
// points at the statement's column, not at the argument's.
struct Place {
    const CheckedLine& line;
    const Statement& statement;
    Findings& findings;
    void warn(const std::string& text, std::string_view rule) const {
        report(findings, line.number, statement.column, Severity::warning, text, rule);
    }
    std::string word() const { return std::string(commandEntry(statement.parsed.command).word); }
};

// Without a blank, find gives npos and substr keeps the whole text, so a single word is its own
// first word and afterFirstWord gives "".
std::string firstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }
std::string afterFirstWord(std::string_view text) {
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return "";
    return trimLeftChar(ShortString(text.substr(blank)), ' ').str();
}

// "ON, OFF or DROP"
std::string waitWordList() {
    std::string list;
    // The last entry is tested by i + 1, so with three words the separators are "" at 0, ", " at 1
    // and " or " at 2.
    for (std::size_t i = 0; i < std::size(waitWords); ++i)
        list += (i == 0 ? "" : i + 1 == std::size(waitWords) ? " or " : ", ") + std::string(waitWords[i]);
    return list;
}

// Looks like x:y... : digits and colons, begun by a digit or a sign.
bool looksLikePlacement(const std::string& word) {
    // Only a loose test of the shape: the colon is required, so a plain 100 is no candidate, and
    // isPlacement decides whether the word really parses.
    if (word.find(':') == std::string::npos) return false;
    for (char ch : word)
        if (!(ch >= '0' && ch <= '9') && ch != ':' && ch != '-' && ch != '+' && ch != '$') return false;
    return true;
}

// Only the kind of the result counts here; the position worked out for the two sizes is dropped.
bool isPlacement(const std::string& word) { return parsePlacement(word, 1024, 768).kind != Placement::none; }

void checkQuotedTitle(const Place& at, const std::string& title) {
    if (!title.empty() && (title[0] == '"' || title[0] == '\''))
        at.warn("quotes are part of the title here: this looks for a caption with " + title.substr(0, 1) + " in it",
                "quoted-title");
}

void checkWait(const Place& at, const std::string& argument) {
    // withoutArgument has no text for WAIT, so an empty argument comes through to this rule.
    if (argument.empty()) {
        at.warn(at.word() + " alone does nothing: give it seconds, " + waitWordList(), "number-argument");
        return;
    }
    // The words are tried before the number, since a valid word would otherwise be reported as no
    // number. Folding to upper case lets "off" match as well.
    if (waitWordOf(upperCase(argument))) return;
    // WAIT 0 waits for ever: a trap, but also the way to wait until the icon is closed.
    if (!parseNumber(argument))
        at.warn(at.word() + " " + argument + ": \"" + argument + "\" is no number and no " + waitWordList() +
                    ", so the line does nothing",
                "number-argument");
}

void checkInc(const Place& at, const std::string& argument) {
    // The argument is a name and an optional step: "N 5x" gives the step "5x" and a warning, while
    // "N" alone gives an empty step and none.
    std::string step = afterFirstWord(argument);
    if (!step.empty() && !parseNumber(step))
        at.warn("the step \"" + step + "\" is no number, so " + at.word() + " adds 1", "number-argument");
}

void checkShow(const Place& at, const std::string& argument) {
    std::string word = firstWord(argument), rest = afterFirstWord(argument);
    // A word that has the shape but does not parse is reported first; the tests below would
    // silently treat it as the start of a title.
    if (looksLikePlacement(word) && !isPlacement(word)) {
        at.warn(word + " is no placement (x:y or x:y:w:h), so the title is \"" + argument + "\"", "show-placement");
        return;
    }
    std::string next = firstWord(rest);
    // Either order is caught, because only the first of the two is taken. For "10:20 HIDE Editor"
    // the title reported is "HIDE Editor".
    if ((isPlacement(word) && isShowKeyword(next)) || (isShowKeyword(word) && isPlacement(next))) {
        at.warn("a placement and a keyword are never both taken: the title is \"" + rest + "\"", "show-placement");
        return;
    }
    // One leading placement or keyword is cut off before the title is tested; without one the
    // title is the whole argument.
    checkQuotedTitle(at, isPlacement(word) || isShowKeyword(word) ? rest : argument);
}

// "10s", "5sec", "2m": digits with a unit, which the number syntax does not take.
bool looksLikeTimeWithUnit(const std::string& word) {
    // The index of the first non-digit is also the count of leading digits: "10s" gives 2 and the
    // unit "S", "s10" gives 0 and "10" gives npos, and the last two are turned away.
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
    // A title must follow, so "10s" alone is not reported here. For "10s Editor" the warning
    // proposes 10 and names "10s Editor" as the title.
    if (!rest.empty() && looksLikeTimeWithUnit(word)) {
        at.warn("\"" + word + "\" is no number of seconds (write " +
                    word.substr(0, word.find_first_not_of("0123456789")) + "), so the whole \"" + argument +
                    "\" is the title and the wait has no time limit",
                "number-title");
        return;
    }
    // A number counts as a time limit only when a title follows it, so "30" alone is a caption to
    // look for.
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
    // The first = ends the name; further ones belong to the value and are not looked at.
    std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        at.warn(at.word() + " without = does nothing", "set-syntax");
        return;
    }
    std::string name = argument.substr(0, equals);
    // For "A = 1" the name is "A " with its blank, while the message shows %A%, the reference that
    // will not find it. The test for an empty name must come first, as back() needs a character.
    if (!name.empty() && name.back() == ' ')
        at.warn("the name \"" + name + "\" ends with a blank, which %" + trimRightChar(ShortString(name), ' ').str() +
                    "% never finds; write " + at.word() + " name=value",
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

void checkSplit(const Place& at, const std::string& argument) {
    // One blank is enough to pass; what follows it is not judged. An empty argument does not get
    // here, since withoutArgument has a text for SPLIT.
    if (argument.find(' ') == std::string::npos)
        at.warn("SPLIT " + argument +
                    " has no separator or position: it changes nothing, and $P1 and $P2 keep their values",
                "missing-argument");
}

using ArgumentRule = void (*)(const Place&, const std::string& argument);

struct CommandArguments {
    CommandId command;
    ArgumentRule check;
};

// The commands whose arguments have traps a reading can see, each with its rule.
constexpr CommandArguments argumentRules[] = {
    {CommandId::WAIT, checkWait},
    {CommandId::INC, checkInc},
    {CommandId::SHOW, checkShow},
    {CommandId::WAITOPEN, checkWindowWait},
    {CommandId::WAITCLOSE, checkWindowWait},
    {CommandId::CLOSE, checkQuotedTitle},
    {CommandId::QUIT, checkQuotedTitle},
    {CommandId::SET, checkSet},
    {CommandId::SPLIT, checkSplit},
};

void checkStatement(const CheckedLine& line, const Statement& statement, Findings& findings) {
    std::string argument = statement.parsed.argument.str();
    Place at{line, statement, findings};
    // A null text means the command has no such message, and its rule, if it has one, then sees
    // the empty argument.
    if (argument.empty() && withoutArgument(statement.parsed.command)) {
        at.warn(withoutArgument(statement.parsed.command), "missing-argument");
        return;
    }
    // What a reference stands for is not known until the script runs, so the words around it
    // cannot be judged either.
    if (holdsReference(argument)) return;
    // The loop does not stop at a match, so a command listed in two rows would get both rules.
    for (const CommandArguments& rule : argumentRules)
        if (rule.command == statement.parsed.command) rule.check(at, argument);
}

} // namespace

void checkArguments(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements)
            checkStatement(line, statement, findings);
}

} // namespace zemok::check
