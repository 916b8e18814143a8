#include "base/ParsedLine.h"

#include "base/TextOps.h"
#include "base/WordTable.h"

namespace zemok {

namespace {

bool blankOrTab(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view trimmedOfBlanksAndTabs(std::string_view text) {
    while (!text.empty() && blankOrTab(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blankOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view withoutLeading(std::string_view text, char ch) {
    while (!text.empty() && text.front() == ch)
        text.remove_prefix(1);
    return text;
}

constexpr WordIndex<commandWordCount> commandIndex{commandWords};

// The word is looked up in upper case, without the "=" signs it may end with.
CommandId lookUpCommand(std::string_view word) {
    while (!word.empty() && word.back() == '=')
        word.remove_suffix(1);
    std::optional<std::size_t> entry = commandIndex.findFolding(word);
    // A word that is no known command makes the line a program to start, so lookup has no failure
    // result.
    return entry ? static_cast<CommandId>(*entry) : CommandId::ProgramLine;
}

std::uint8_t firstBlankOf(std::string_view argument) {
    std::size_t at = findByte(argument, ' ');
    // For "A B" this is 2. Without a blank it is 1, which firstWord reads as the whole argument. A
    // line has at most 255 bytes, so the result fits.
    return static_cast<std::uint8_t>(at == std::string_view::npos ? 1 : at + 1);
}

} // namespace

// The line is trimmed in place and only read after that: a line passed over by a label search
// costs a look at its first byte.
void ParsedLine::parseLine(bool labelSearch) {
    std::string_view trimmed = trimmedOfBlanksAndTabs(line);
    if (trimmed.size() != line.size()) line.assign(trimmed);
    std::string_view text = line;
    argument.cut(0);
    argumentUpper.cut(0);
    command = CommandId::ProgramLine;
    firstBlank = 0;

    if (text.empty() || text[0] == ';') {
        command = CommandId::CommentLine;
        return;
    }
    if (text[0] == ':') {
        command = CommandId::LabelLine;
        assignUpperCase(argument, withoutLeading(text.substr(1), ' '));
        return;
    }
    if (labelSearch) return;

    std::size_t pos = commandWordEnd(text);
    std::string_view word = text;
    if (pos != std::string_view::npos) {
        std::string_view rest = withoutLeading(withoutLeading(text.substr(pos), ' '), '=');
        if (!rest.empty()) {
            argument.assign(rest);
            assignUpperCase(argumentUpper, rest);
            word = text.substr(0, pos);
            firstBlank = firstBlankOf(rest);
        }
    }
    command = lookUpCommand(word);
}

void ParsedLine::consumeOperand(std::string_view operand) {
    argument.erase(0, operand.size());
    eraseLeading(argument, ' ');
}

// firstBlank is not updated when operands are consumed, so this fits the argument as parseLine
// left it.
ShortString ParsedLine::firstWord() const { return firstBlank > 1 ? argument.substr(0, firstBlank - 1u) : argument; }

std::optional<ShortString> ParsedLine::takeOperand() {
    std::size_t blank = argument.find(' ');
    if (blank == ShortString::npos) return std::nullopt;
    // The operand is copied out first because consuming it shifts the argument's bytes. "A B"
    // returns "A" and leaves "B"; without a blank the argument is untouched.
    ShortString operand = argument.substr(0, blank);
    consumeOperand(operand);
    return operand;
}

} // namespace zemok
