#include "variables/Expansion.h"

#include "base/Bytes.h"
#include "base/TextOps.h"
#include "variables/BuiltinNames.h"
#include "variables/GlobalVariables.h"
#include "variables/IniReference.h"
#include "variables/ReferenceScan.h"

namespace zemok {

namespace {

// "$VAL" names another name whose value it gives; a chain longer than this (or one that comes
// back to itself) gives the empty text.
constexpr int maxValChain = 16;

// The value is added to the end of `out`, as an expansion puts it into its line: a variable's
// value goes from the store into the line without a copy of its own.
void appendValue(Interpreter& interpreter, std::string_view upper, NameKind kind, ShortString& out, int depth) {
    if (kind == NameKind::iniReference) {
        out += readIniReference(interpreter, upper);
        return;
    }
    if (kind == NameKind::global) {
        ShortString value = readGlobal(interpreter, upper);
        out += value.empty() ? environmentValue(interpreter, upper) : value;
        return;
    }
    if (std::optional<std::size_t> entry = builtinEntry(upper)) {
        out += builtinEntryValue(interpreter, *entry);
        return;
    }
    const VariableStore* store = interpreter.state.variables.get();
    int index = store ? store->findVariable(upper) : -1;
    if (index < 0) {
        out += environmentValue(interpreter, upper);
        return;
    }
    const ShortString& value = store->at(index).value;
    if (!sameBytes(upper, "$VAL")) {
        out += value;
        return;
    }
    if (depth >= maxValChain) return;
    ShortString next = value;
    VariableName name = readVariableName(next);
    appendValue(interpreter, name.upper, name.kind, out, depth + 1);
}

} // namespace

ShortString evaluateName(Interpreter& interpreter, std::string_view name) {
    return evaluateName(interpreter, readVariableName(name));
}

ShortString evaluateName(Interpreter& interpreter, const VariableName& name) {
    ShortString value;
    appendValue(interpreter, name.upper, name.kind, value, 0);
    return value;
}

ShortString environmentValue(Interpreter& interpreter, std::string_view name) {
    for (const std::string& entry : interpreter.platform.environment.environmentStrings()) {
        // The length test keeps the index in range, and the '=' right after the name demands a
        // whole match: "PATH" does not take "PATHEXT=.COM", whose fifth character is 'E'.
        if (entry.size() > name.size() && entry[name.size()] == '=' &&
            equalsIgnoringCase(std::string_view(entry).substr(0, name.size()), name))
            return ShortString(std::string_view(entry).substr(name.size() + 1));
    }
    // A variable that is missing cannot be told from one that is empty.
    return ShortString();
}

namespace {

// Everything from the first "%" on, with the text before it already in `result`.
void expandFrom(Interpreter& interpreter, std::string_view rest, ShortString& result) {
    scanReferences(
        rest, [&](std::string_view text) { result += text; },
        [&](std::string_view name) {
            VariableName read = readVariableName(name);
            appendValue(interpreter, read.upper, read.kind, result, 0);
        });
}

} // namespace

ShortString expandLine(Interpreter& interpreter, const ShortString& line) {
    ShortString expanded(line);
    expandInPlace(interpreter, expanded);
    return expanded;
}

void expandInPlace(Interpreter& interpreter, ShortString& line) {
    std::size_t first = line.find('%');
    if (first == ShortString::npos) return;
    // Built apart from line, because the views passed on still point into it; line is overwritten
    // only after the scan. For "Copy %$CD%", "Copy " is taken over as it is and scanning starts at
    // the "%".
    ShortString result(line.view().substr(0, first));
    expandFrom(interpreter, line.view().substr(first), result);
    line = result;
}

ExpansionPlan::ExpansionPlan(std::string_view line) {
    scanReferences(
        line,
        [&](std::string_view text) {
            pieces_.push_back({false, std::string(text), NameKind::stored});
        },
        [&](std::string_view name) {
            VariableName read = readVariableName(name);
            pieces_.push_back({true, read.upper.str(), read.kind});
        });
}

void ExpansionPlan::expandInto(Interpreter& interpreter, ShortString& out) const {
    out.cut(0);
    for (const Piece& piece : pieces_) {
        if (piece.isName)
            appendValue(interpreter, piece.text, piece.kind, out, 0);
        else
            out += piece.text;
    }
}

} // namespace zemok
