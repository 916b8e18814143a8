#include "check/Rules.h"

#include "base/TextOps.h"
#include "dialogs/EndLine.h"
#include "variables/BuiltinNames.h"
#include "variables/ReferenceScan.h"
#include "variables/SetVariable.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace zemok::check {

namespace {

bool isBuiltin(const std::string& upperName) {
    return std::find(std::begin(builtinNames), std::end(builtinNames), upperName) != std::end(builtinNames);
}

// Names ZEMOK itself or a command gives a value without a SET naming them.
constexpr std::string_view setByCommands[] = {"$FILE", "$TYPE", "$FILE_P", "$FILE_N", "$NET",
                                              "$P1",   "$P2",   "$DROP",   "$HELP"};

struct SetNames {
    std::set<std::string> names; // upper case
    bool unknowable = false;     // a name made of a reference may be any name
    void add(const std::string& name) {
        if (holdsReference(name))
            unknowable = true;
        else
            names.insert(upperCase(name).str());
    }
};

SetNames collectSetNames(const CheckedScript& script) {
    SetNames set;
    for (std::string_view name : setByCommands)
        set.names.emplace(name);
    for (const CheckedLine& line : script.lines) {
        if (line.role == LineRole::blockEnd) {
            EndLine end = parseEndLine(ShortString(std::string_view(line.text).substr(1)));
            if (end.kind == MessageKind::ask) set.add(end.askVariable.str());
        }
        for (const Statement& statement : line.statements)
            if (statement.parsed.command == CommandId::SET) {
                std::string argument = statement.parsed.argument.str();
                std::size_t equals = argument.find('=');
                if (equals != std::string::npos) set.add(argument.substr(0, equals));
            }
    }
    return set;
}

// A script variable by custom: "$NAME", kept in the store; globals are left to other copies, INI
// references to their files, the rest to the environment.
bool isScriptVariable(const std::string& upperName) {
    return upperName.size() > 1 && upperName[0] == '$' && kindOfName(upperName) == NameKind::stored;
}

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
            reads.read(std::string(name), line.number, static_cast<std::size_t>(name.data() - text.data()));
        });
}

void readOperands(const CheckedLine& line, Reads& reads) {
    for (const Statement& statement : line.statements) {
        CommandId id = statement.parsed.command;
        if ((id == CommandId::INC || id == CommandId::SPLIT) && statement.parsed.firstBlank > 0) {
            std::string name = statement.parsed.firstWord().str();
            if (!holdsReference(name)) reads.read(name, line.number, statement.column);
        }
    }
}

void checkSetOfBuiltins(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements) {
            if (statement.parsed.command != CommandId::SET) continue;
            std::string argument = statement.parsed.argumentUpper.str();
            std::string name = argument.substr(0, argument.find('='));
            if (isBuiltin(name) && kindOfName(name) != NameKind::clock)
                report(findings, line.number, statement.column, Severity::warning,
                       name + " is a built-in name: the value is stored but never read back", "set-builtin");
        }
}

} // namespace

void checkVariables(const CheckedScript& script, Findings& findings) {
    checkSetOfBuiltins(script, findings);
    SetNames set = collectSetNames(script);
    if (set.unknowable) return;
    Reads reads{set, findings, {}};
    for (const CheckedLine& line : script.lines) {
        readReferences(line, reads);
        readOperands(line, reads);
    }
}

} // namespace zemok::check
