// INI references ("file|section|key") read and written in INI files.
#pragma once

#include "base/Bytes.h"
#include "base/Interpreter.h"
#include "base/ShortString.h"

namespace zemok {

// A name is an INI reference when it holds a "|" and the text after the first "|" holds another.
// Every name a line reads or sets is asked this first (inline: most names are none).
inline bool isIniReference(std::string_view name) {
    std::size_t bar = findByte(name, '|');
    return bar != std::string_view::npos && findByte(name, '|', bar + 1) != std::string_view::npos;
}

struct IniReference {
    ShortString file;    // upper case, ".INI" appended when the name has no "."
    ShortString section; // between the first and the second "|"
    ShortString key;     // everything after the second "|" (may hold further "|", may be empty)
    bool winIni = false; // the file is WIN.INI itself (also the bare name WIN)
};

// Splits a name for which isIniReference holds.
IniReference splitIniReference(std::string_view name);

ShortString readIniReference(Interpreter& interpreter, std::string_view upperName);
// An empty value deletes the key, or the whole section when the key is empty.
void writeIniReference(Interpreter& interpreter, std::string_view name, std::string_view value);

} // namespace zemok
