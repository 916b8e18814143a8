// The plain INI-style text that scenario and expectation files are written in: "[section]" or
// "[section argument]" headers, "key = value" entries, ";" or "#" comment lines. Every entry
// keeps its line number, so a later check can name the line it dislikes.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zemok::dry {

// A fault in a file the user wrote: its name, the line (0 when the file as a whole is at fault)
// and what is wrong.
class InputError : public std::runtime_error {
  public:
    InputError(const std::string& file, int line, const std::string& message);
    std::string file;
    int line;
};

struct IniEntry {
    std::string key;   // as written, blanks around it removed
    std::string value; // as written, blanks around it removed; "..." keeps its inner blanks
    int line = 0;
};

struct IniSection {
    std::string name;     // the first word of the header, lower case
    std::string argument; // the rest of the header, as written
    int line = 0;
    std::vector<IniEntry> entries;
};

struct IniText {
    std::string fileName;
    std::vector<IniSection> sections;
};

// Reads `text` as the content of `fileName`; throws InputError on a malformed line.
IniText parseIniText(const std::string& fileName, const std::string& text);
// Reads the file; throws InputError when it cannot be read or is larger than `maxBytes`.
IniText readIniFile(const std::string& fileName, std::uintmax_t maxBytes);
// The whole file's bytes; throws InputError when it cannot be read (a directory, a missing file)
// or is larger than `maxBytes`.
std::string readWholeFile(const std::string& fileName, std::uintmax_t maxBytes = UINTMAX_MAX);

std::string lowerCase(std::string text);
std::string trimBlanks(const std::string& text);

} // namespace zemok::dry
