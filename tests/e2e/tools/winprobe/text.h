// Text helpers of winprobe: the escaping of its records and the matching of names.
#pragma once

#include <string>
#include <vector>

namespace winprobe {

// A tab, CR, LF or backslash inside a field is written as \t, \r, \n or \\.
std::string escaped(const std::string& text);
std::string unescaped(const std::string& field);

// One record: the fields, escaped and separated by tabs, and a final LF.
std::string record(const std::vector<std::string>& fields);

// The fields of one line of a request, unescaped.
std::vector<std::string> splitFields(const std::string& line);

std::string lowered(std::string text);
std::string withoutAmpersands(const std::string& text);

// A decimal or 0x hex number that fills the whole text.
bool parseNumber(const char* text, unsigned long long& value);

} // namespace winprobe
