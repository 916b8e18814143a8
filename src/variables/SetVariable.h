// setVariable: the one way every part of the interpreter gives a name a value. It routes INI
// references and "$$" globals to their own writers and keeps everything else in the store.
#pragma once

#include "base/Interpreter.h"

#include <string_view>

namespace zemok {

void setVariable(Interpreter& interpreter, std::string_view name, std::string_view value);

// Where setVariable puts a value of `name` (any letter case).
enum class NameKind {
    iniReference, // file|section|key: an INI file's key
    global,       // "$$NAME": shared with every running copy
    clock,        // $TIME, $DATE: set the clock, never stored
    stored,       // kept in the variable store
};
NameKind kindOfName(std::string_view name);

} // namespace zemok
