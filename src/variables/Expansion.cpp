/*
 * Replaces each reference in a line by the value of its name, building the result from left to
 * right. evaluateName tries the sources in a fixed order and the first that applies answers; a
 * name found nowhere becomes the empty text. Inserted values go straight to the result and are not
 * scanned for further references.
 */
#include "variables/Expansion.h"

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

// The order decides which source wins: INI references, then "$$" globals, then built-in names, so
// a stored variable cannot hide $DATE. The store comes next and the environment last.
ShortString evaluateChained(Interpreter& interpreter, std::string_view name, int depth) {
    ShortString upper = upperCase(name);
    if (isIniReference(upper)) return readIniReference(interpreter, upper);
    if (upper.startsWith("$$")) {
        ShortString value = readGlobal(interpreter, upper);
        // A global that is empty counts as unset here, so the environment is asked.
        return value.empty() ? environmentValue(interpreter, upper) : value;
    }
    if (auto value = builtinValue(interpreter, upper)) return *value;
    // There may be no store at all; that is treated like a name it does not hold.
    const VariableStore* store = interpreter.state.variables.get();
    int index = store ? store->findVariable(upper) : -1;
    if (index < 0) return environmentValue(interpreter, upper);
    ShortString value(store->at(index).value);
    if (upper != "$VAL") return value;
    // If $VAL holds "$VAL", depth climbs from 0 to 16 and the empty text ends the recursion.
    if (depth >= maxValChain) return ShortString();
    return evaluateChained(interpreter, value, depth + 1);
}

} // namespace

ShortString evaluateName(Interpreter& interpreter, std::string_view name) {
    return evaluateChained(interpreter, name, 0);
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
        [&](std::string_view name) { result += evaluateName(interpreter, name); });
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

} // namespace zemok
