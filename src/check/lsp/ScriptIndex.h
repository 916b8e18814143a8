// Where a script's names stand, read from the checked script (the interpreter's own line reader,
// parser and reference scan): each label and each GOTO to one, each variable set or read, each
// command word, each MESSAGE block. Lines and columns are 1-based and count characters.
#pragma once

#include "check/CheckedScript.h"

#include <string>
#include <vector>

namespace zemok::check::lsp {

struct Span {
    std::size_t line = 0, column = 0, length = 0;
    bool holds(std::size_t atLine, std::size_t atColumn) const {
        return atLine == line && atColumn >= column && atColumn <= column + length;
    }
};

enum class NameKind { label, variable };

struct Occurrence {
    NameKind kind = NameKind::label;
    std::string name;        // upper case: labels and variables are found in any letter case
    Span span;               // the name as written
    bool definition = false; // a label line, a SET (or .ASK) of the variable
};

struct CommandWord {
    CommandId command = CommandId::ProgramLine;
    std::string word; // upper case
    Span span;
};

struct MessageBlock {
    std::size_t first = 0, last = 0; // the MESSAGE line and the end line (the last line when open)
    std::string title;               // the MESSAGE line's argument
};

struct LabelSection {
    std::string name;
    std::size_t first = 0, last = 0; // the label line and the last line before the next label
};

struct ScriptIndex {
    std::vector<Occurrence> names;
    std::vector<CommandWord> commands;
    std::vector<MessageBlock> blocks;
    std::vector<LabelSection> sections;

    const Occurrence* nameAt(std::size_t line, std::size_t column) const;
    const CommandWord* commandAt(std::size_t line, std::size_t column) const;
    // Every occurrence of that name, the definitions first.
    std::vector<const Occurrence*> occurrencesOf(NameKind kind, const std::string& name) const;
    std::vector<std::string> namesOf(NameKind kind) const; // each once, in order of appearance
};

ScriptIndex indexScript(const CheckedScript& script);

} // namespace zemok::check::lsp
