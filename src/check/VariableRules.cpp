/*
 * Checks on how a script sets and reads its variables, and on percent signs left open.
 * checkVariables first collects the names set anywhere in the script, then compares each INC and
 * each read with that collection, so a SET further down counts as much as one above. Names are
 * compared in upper case throughout. A single SET whose name contains a reference ends the
 * comparison, as it might set any variable. checkReferences stands apart and looks only at the
 * text of each line.
 */
#include "check/Rules.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "dialogs/EndLine.h"
#include "variables/BuiltinNames.h"
#include "variables/ReferenceScan.h"
#include "variables/SetVariable.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace zemok::check {

namespace {

// The argument must already be in upper case, because the comparison is exact.
bool isBuiltin(const std::string& upperName) {
    return std::find(std::begin(builtinNames), std::end(builtinNames), upperName) != std::end(builtinNames);
}

// Names ZEMOK itself or a command gives a value without a SET naming them.
constexpr std::string_view setByCommands[] = {"$FILE", "$TYPE", "$FILE_P", "$FILE_N", "$NET",
                                              "$P1",   "$P2",   "$DROP",   "$HELP"};

// What the script's SET lines and .ASK end lines reveal about names and their values. A name may
// be in both textOnly and maybeNumber; maybeNumber then wins.
struct SetNames {
    std::set<std::string> names; // upper case
    bool unknowable = false;     // a name made of a reference may be any name
    // Names every SET gives a text that is no number, with the first such value and its line;
    // a name set any other way (.ASK, or a value a run makes) is not among them.
    std::map<std::string, std::pair<std::string, std::size_t>> textOnly;
    // Names with at least one value that is a number, is empty or is known only in a run. One such
    // value is enough to keep INC of the name from being reported.
    std::set<std::string> maybeNumber;
    void add(const std::string& name) {
        if (holdsReference(name))
            unknowable = true;
        else
            names.insert(upperCase(name).str());
    }
};

void noteValue(SetNames& set, const std::string& name, const std::string& value, std::size_t line) {
    std::string upper = upperCase(name).str();
    std::string trimmed = trimRightChar(trimLeftChar(ShortString(value), ' '), ' ').str();
    if (holdsReference(value) || trimmed.empty() || parseNumber(trimmed))
        set.maybeNumber.insert(upper);
    else
        set.textOnly.emplace(upper, std::make_pair(trimmed, line));
}

SetNames collectSetNames(const CheckedScript& script) {
    SetNames set;
    // These names count as set, and as possibly numeric, from the start; otherwise reading $FILE
    // without a SET would be reported.
    for (std::string_view name : setByCommands) {
        set.names.emplace(name);
        set.maybeNumber.emplace(name);
    }
    for (const CheckedLine& line : script.lines) {
        if (line.role == LineRole::blockEnd) {
            // The first character of the end line is cut off before parsing, so a blockEnd line
            // must not be empty.
            EndLine end = parseEndLine(ShortString(std::string_view(line.text).substr(1)));
            if (end.kind == MessageKind::ask) {
                set.add(end.askVariable.str());
                set.maybeNumber.insert(upperCase(end.askVariable).str());
            }
        }
        for (const Statement& statement : line.statements)
            if (statement.parsed.command == CommandId::SET) {
                std::string argument = statement.parsed.argument.str();
                // Only the first = divides: "A=B=C" sets A to "B=C". The name is kept as written,
                // so "$A =1" sets a name ending in a blank and leaves $A unset.
                std::size_t equals = argument.find('=');
                if (equals == std::string::npos) continue;
                set.add(argument.substr(0, equals));
                noteValue(set, argument.substr(0, equals), argument.substr(equals + 1), line.number);
            }
    }
    return set;
}

// A script variable by custom: "$NAME", kept in the store; globals are left to other copies, INI
// references to their files, the rest to the environment.
bool isScriptVariable(const std::string& upperName) {
    return upperName.size() > 1 && upperName[0] == '$' && kindOfName(upperName) == NameKind::stored;
}

// Collects the reads of one pass over the script. It refers to the set names and the findings, so
// both must outlive it.
struct Reads {
    const SetNames& set;
    Findings& findings;
    std::set<std::string> reported;
    void read(const std::string& name, std::size_t line, std::size_t column) {
        std::string upper = upperCase(name).str();
        if (!isScriptVariable(upper) || isBuiltin(upper) || set.names.count(upper) || !reported.insert(upper).second)
            return;
        report(findings, line, column, Severity::warning,
               upper + " is read but no line of the script sets it; unless the environment has it, it is empty",
               "unset-variable");
    }
};

void readReferences(const CheckedLine& line, Reads& reads) {
    std::string_view text = line.text;
    scanReferences(
        text, [](std::string_view) {},
        [&](std::string_view name) {
            if (name.size() == 2 && name[0] == '=') return; // a parameter
            // The name is a view into the line, so the pointer difference is its offset from 0.
            // That equals the column, counted from 1, of the % before it: in "SET $B=%$A%" the
            // name is at offset 8 and the % is in column 8.
            reads.read(std::string(name), line.number, static_cast<std::size_t>(name.data() - text.data()));
        });
}

// INC and SPLIT take a bare variable name as their first word, which a scan for percent signs does
// not see. An operand that itself holds a % is left out, because its name is known only in a run.
void readOperands(const CheckedLine& line, Reads& reads) {
    for (const Statement& statement : line.statements) {
        CommandId id = statement.parsed.command;
        if ((id == CommandId::INC || id == CommandId::SPLIT) && statement.parsed.firstBlank > 0) {
            std::string name = statement.parsed.firstWord().str();
            if (!holdsReference(name)) reads.read(name, line.number, statement.column);
        }
    }
}

bool doesNothing(CommandId id) {
    return id == CommandId::CommentLine || id == CommandId::REM || id == CommandId::TripleSlash;
}

// Reports INC only where no value seen for the name could be a number. A name without any SET is
// not in textOnly and is left to the unset-variable check.
void checkIncOfText(const CheckedScript& script, const SetNames& set, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements) {
            if (statement.parsed.command != CommandId::INC || statement.parsed.firstBlank == 0) continue;
            std::string name = upperCase(statement.parsed.firstWord()).str();
            auto text = set.textOnly.find(name);
            if (text == set.textOnly.end() || set.maybeNumber.count(name)) continue;
            report(findings, line.number, statement.column, Severity::warning,
                   "every SET of " + name + " gives it a text that is no number (\"" + text->second.first +
                       "\" at line " + std::to_string(text->second.second) +
                       "), so INC leaves it alone and sets error level 2",
                   "inc-not-number");
        }
}

void checkSetOfBuiltins(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements) {
            if (statement.parsed.command != CommandId::SET) continue;
            std::string argument = statement.parsed.argumentUpper.str();
            std::string name = argument.substr(0, argument.find('='));
            // Built-in names of the clock kind are exempt from the warning.
            if (isBuiltin(name) && kindOfName(name) != NameKind::clock)
                report(findings, line.number, statement.column, Severity::warning,
                       name + " is a built-in name: the value is stored but never read back", "set-builtin");
        }
}

} // namespace

void checkReferences(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines) {
        // Only the first statement is tested, so a REM as the then-part of an IF does not exempt
        // its line. Text lines without statements are scanned too.
        if (line.role == LineRole::comment ||
            (!line.statements.empty() && doesNothing(line.statements.front().parsed.command)))
            continue;
        std::string_view text = line.text;
        scanReferences(
            text, [](std::string_view) {}, [](std::string_view) {},
            [&](std::string_view after) {
                std::size_t column = static_cast<std::size_t>(after.data() - text.data());
                // The name shown in the message runs to the next space or, without one, to the end
                // of the line: for "SET $B=%$A x" it is "$A".
                std::string name(after.substr(0, after.find(' ')));
                report(findings, line.number, column, Severity::warning,
                       "the % before \"" + name +
                           "\" has no closing %: ZEMOK drops it and keeps the rest of the line as written; write %" +
                           name + "%",
                       "unclosed-reference");
            });
    }
}

// Built-in names are checked first, since that needs no knowledge of the other names. The checks
// after it would give false warnings if a SET had a name made in the run, so they are skipped for
// the whole script.
void checkVariables(const CheckedScript& script, Findings& findings) {
    checkSetOfBuiltins(script, findings);
    SetNames set = collectSetNames(script);
    if (set.unknowable) return;
    checkIncOfText(script, set, findings);
    Reads reads{set, findings, {}};
    for (const CheckedLine& line : script.lines) {
        readReferences(line, reads);
        readOperands(line, reads);
    }
}

} // namespace zemok::check
