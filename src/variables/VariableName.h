// A name as a script wrote it, read once: its upper case and where its value lives. INC reads a
// name and sets it again; both go by the one reading.
#pragma once

#include "base/ShortString.h"
#include "base/TextOps.h"
#include "variables/IniReference.h"

#include <string_view>

namespace zemok {

// Where a name's value lives (the name in any letter case).
enum class NameKind {
    iniReference, // file|section|key: an INI file's key
    global,       // "$$NAME": shared with every running copy
    clock,        // $TIME, $DATE: set the clock, never stored
    stored,       // kept in the variable store
};
inline NameKind kindOfName(std::string_view name) {
    if (isIniReference(name)) return NameKind::iniReference;
    if (startsWithIgnoringCase(name, "$$")) return NameKind::global;
    if (equalsIgnoringCase(name, "$TIME") || equalsIgnoringCase(name, "$DATE")) return NameKind::clock;
    return NameKind::stored;
}

struct VariableName {
    std::string_view written; // as given: an INI reference's section and key keep their case
    ShortString upper;
    NameKind kind;
};

// `name` must outlive the result, which keeps a view of it. Inline, as a line reads names often.
inline VariableName readVariableName(std::string_view name) { return {name, upperCase(name), kindOfName(name)}; }

} // namespace zemok
