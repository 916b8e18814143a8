/*
 * Walks the checked script once, line by line, and records where labels, variables and command
 * words stand and how far sections and MESSAGE blocks reach. The lines must come in order, because
 * a section or block is opened with a provisional end that a later line, or the end of the script,
 * corrects. Names are stored in upper case and the lookups compare them exactly, so callers pass a
 * name in that form. The pointers that lookups return lead into the index's own vectors and last
 * only while those stay unchanged.
 */
#include "check/lsp/ScriptIndex.h"

#include "base/TextOps.h"
#include "check/Rules.h"
#include "variables/ReferenceScan.h"

#include <algorithm>
#include <optional>
#include <set>

namespace zemok::check::lsp {

namespace {

std::string upper(std::string_view text) { return upperCase(ShortString(text)).str(); }

// Where the argument of a statement begins: it runs to the end of the trimmed line.
std::size_t argumentColumn(const Statement& statement) {
    // For "GOTO END" at column 1 this is 1 + 8 - 3 = 6, the column of the "E".
    return statement.column + statement.parsed.line.size() - statement.parsed.argument.size();
}

struct Indexer {
    ScriptIndex index;

    void add(NameKind kind, std::string_view name, std::size_t line, std::size_t column, bool definition) {
        // A name that itself holds a reference, as in GOTO %TARGET%, is known only at run time, so
        // it is not recorded.
        if (name.empty() || holdsReference(name)) return;
        index.names.push_back(Occurrence{kind, upper(name), Span{line, column, name.size()}, definition});
    }

    // A label line, wherever it stands: a label search reads the lines of MESSAGE blocks too.
    // Its name (upper case), or none for a line that is no label.
    std::optional<std::string> label(const CheckedLine& line) {
        // Parses the raw text afresh instead of using the line's role, which is how a label inside
        // a MESSAGE block is found.
        ParsedLine parsed;
        parsed.line = ShortString(line.text);
        parsed.parseLine(true);
        if (parsed.command != CommandId::LabelLine) return std::nullopt;
        std::size_t colon = line.text.find(':');
        // Blanks between colon and name are skipped. In "  :END" the colon is at index 2 and the
        // name at 3, so the column is 4. A colon with nothing after it adds no occurrence.
        std::size_t name = line.text.find_first_not_of(' ', colon + 1);
        if (name != std::string::npos) add(NameKind::label, parsed.argument.str(), line.number, name + 1, true);
        return parsed.argument.str();
    }

    void statement(const CheckedLine& line, const Statement& statement) {
        const ParsedLine& parsed = statement.parsed;
        std::string word = commandWordOf(statement);
        if (!word.empty())
            index.commands.push_back(
                CommandWord{parsed.command, upper(word), Span{line.number, statement.column, word.size()}});
        std::string argument = parsed.argument.str();
        std::size_t at = argumentColumn(statement);
        switch (parsed.command) {
        case CommandId::GOTO: add(NameKind::label, argument, line.number, at, false); break;
        case CommandId::SET: {
            // The name is what stands before the first "=", less trailing blanks: "SET A = 1"
            // defines "A" at column 5. Without a "=" nothing is recorded.
            std::size_t equals = argument.find('=');
            if (equals != std::string::npos)
                add(NameKind::variable, trimRightChar(ShortString(argument.substr(0, equals)), ' ').str(), line.number,
                    at, true);
            break;
        }
        case CommandId::INC:
        // Counted as a use, not a definition, so go-to-definition does not offer these lines.
        case CommandId::SPLIT: add(NameKind::variable, parsed.firstWord().str(), line.number, at, false); break;
        // An end of 0 marks the block as still open, as no line has that number.
        case CommandId::MESSAGE: index.blocks.push_back(MessageBlock{line.number, 0, argument}); break;
        default: break;
        }
    }

    void askName(const CheckedLine& line) {
        std::string_view text = line.text;
        // The search starts at index 1, past the line's first character. In ".ASK NAME" the word
        // is found at 1 and the name at 5, so its column is 6.
        std::size_t options = text.find_first_not_of(' ', 1);
        if (options == std::string_view::npos || upper(text.substr(options, 4)) != "ASK ") return;
        std::size_t name = text.find_first_not_of(' ', options + 4);
        if (name == std::string_view::npos) return;
        // Trailing blanks are no part of the name, but blanks inside it are kept.
        std::size_t end = text.find_last_not_of(' ');
        add(NameKind::variable, text.substr(name, end + 1 - name), line.number, name + 1, true);
    }

    void references(const CheckedLine& line) {
        std::string_view text = line.text;
        // Plain text between references is ignored. Each name is a view into `text`, so the
        // distance between the two data pointers is its index: 6 in "ECHO %PATH%", hence column 7.
        scanReferences(
            text, [](std::string_view) {},
            [&](std::string_view name) {
                // Two-character names that start with "=" and names with a "|" are not taken as
                // variables to find or rename.
                if ((name.size() == 2 && name[0] == '=') || name.find('|') != std::string_view::npos) return;
                add(NameKind::variable, name, line.number, static_cast<std::size_t>(name.data() - text.data()) + 1,
                    false);
            });
    }

    void line(const CheckedLine& checked) {
        std::optional<std::string> labelName = label(checked);
        // A label inside a MESSAGE block is recorded as a name but starts no section, since its
        // line has another role.
        if (labelName && checked.role == LineRole::label) {
            if (!index.sections.empty()) index.sections.back().last = checked.number - 1;
            index.sections.push_back(LabelSection{*labelName, checked.number, checked.number});
        }
        for (const Statement& statement : checked.statements) // a command line's only
            this->statement(checked, statement);
        // The end line closes the block opened last; its .ASK form also defines a variable.
        if (checked.role == LineRole::blockEnd) {
            askName(checked);
            if (!index.blocks.empty()) index.blocks.back().last = checked.number;
        }
        references(checked);
    }
};

} // namespace

ScriptIndex indexScript(const CheckedScript& script) {
    Indexer indexer;
    for (const CheckedLine& line : script.lines)
        indexer.line(line);
    // Lines are numbered from 1, so the count is also the last line's number. It closes the final
    // section, which no later label ends, and any block without an end line.
    std::size_t last = script.lines.size();
    if (!indexer.index.sections.empty()) indexer.index.sections.back().last = last;
    for (MessageBlock& block : indexer.index.blocks)
        if (block.last == 0) block.last = last;
    return indexer.index;
}

const Occurrence* ScriptIndex::nameAt(std::size_t line, std::size_t column) const {
    // The first match wins. A span also holds the column just after its last character, so a
    // cursor right behind a name still finds it.
    for (const Occurrence& occurrence : names)
        if (occurrence.span.holds(line, column)) return &occurrence;
    return nullptr;
}

const CommandWord* ScriptIndex::commandAt(std::size_t line, std::size_t column) const {
    for (const CommandWord& command : commands)
        if (command.span.holds(line, column)) return &command;
    return nullptr;
}

std::vector<const Occurrence*> ScriptIndex::occurrencesOf(NameKind kind, const std::string& name) const {
    std::vector<const Occurrence*> found;
    for (const Occurrence& occurrence : names)
        if (occurrence.kind == kind && occurrence.name == name) found.push_back(&occurrence);
    // The partition is stable, so definitions and uses each keep their order in the script;
    // definition relies on this to pick a label's first line.
    std::stable_partition(found.begin(), found.end(), [](const Occurrence* o) { return o->definition; });
    return found;
}

std::vector<std::string> ScriptIndex::namesOf(NameKind kind) const {
    std::vector<std::string> list;
    std::set<std::string> seen;
    for (const Occurrence& occurrence : names)
        if (occurrence.kind == kind && seen.insert(occurrence.name).second) list.push_back(occurrence.name);
    return list;
}

} // namespace zemok::check::lsp
