#include "base/ParsedLine.h"

#include "base/TextOps.h"
#include "base/WordTable.h"

namespace zemok {

namespace {

ShortString trimBlanksAndTabs(const ShortString& text) {
    std::size_t from = 0, to = text.size();
    auto blankOrTab = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (from < to && blankOrTab(text[from]))
        ++from;
    while (to > from && blankOrTab(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

CommandId lookUpCommand(const ShortString& word) {
    std::optional<std::size_t> entry = findTableEntry(commandLookupText, word);
    return entry ? static_cast<CommandId>(*entry) : CommandId::ProgramLine;
}

std::uint8_t firstBlankOf(const ShortString& argument) {
    std::size_t at = argument.find(' ');
    return static_cast<std::uint8_t>(at == ShortString::npos ? 1 : at + 1);
}

} // namespace

void ParsedLine::parseLine(bool labelSearch) {
    line = trimBlanksAndTabs(line);
    ShortString word = line;
    argument = ShortString();
    argumentUpper = ShortString();
    command = CommandId::ProgramLine;
    firstBlank = 0;

    if (word.empty() || word[0] == ';') {
        command = CommandId::CommentLine;
        return;
    }
    if (word[0] == ':') {
        command = CommandId::LabelLine;
        argument = upperCase(trimLeftChar(word.substr(1), ' '));
        return;
    }
    if (labelSearch) return;

    std::size_t pos = line.find(' ');
    if (pos == ShortString::npos) pos = line.find('=');
    if (pos != ShortString::npos) {
        ShortString rest = trimLeftChar(trimLeftChar(line.substr(pos), ' '), '=');
        argument = rest;
        argumentUpper = upperCase(rest);
        if (!argument.empty()) {
            word.cut(pos);
            firstBlank = firstBlankOf(argument);
        }
    }
    command = lookUpCommand(upperCase(trimRightChar(word, '=')));
}

void ParsedLine::consumeOperand(std::string_view operand) {
    argument.erase(0, operand.size());
    argument = trimLeftChar(argument, ' ');
}

ShortString ParsedLine::firstWord() const { return firstBlank > 1 ? argument.substr(0, firstBlank - 1u) : argument; }

std::optional<ShortString> ParsedLine::takeOperand() {
    std::size_t blank = argument.find(' ');
    if (blank == ShortString::npos) return std::nullopt;
    ShortString operand = argument.substr(0, blank);
    consumeOperand(operand);
    return operand;
}

} // namespace zemok
