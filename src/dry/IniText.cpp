/*
 * Reads the INI-style files line by line into sections and entries, and supplies the text and file
 * helpers the other readers share. parseIniText drops blank and comment lines, opens a section at
 * each header and adds every entry to the section opened last. Faults are thrown as InputError
 * with the file and line, so a caller gets either a complete IniText or none.
 */
#include "dry/IniText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zemok::dry {

namespace {

std::string describe(const std::string& file, int line, const std::string& message) {
    return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

// A value in double quotes keeps its blanks; the quotes themselves are not part of it.
std::string unquote(const std::string& value, const std::string& file, int line) {
    // Only a quote at the front makes a value quoted; one further in is ordinary text.
    if (value.empty() || value.front() != '"') return value;
    // The size test catches a lone quote, which would otherwise pass as both the opening and the
    // closing one.
    if (value.size() < 2 || value.back() != '"') throw InputError(file, line, "a quoted value lacks its closing \"");
    return value.substr(1, value.size() - 2);
}

// Expects a trimmed line that starts with "[". A lone "[" fails the first test, so the text has at
// least two characters when the brackets are cut off.
IniSection parseHeader(const std::string& text, const std::string& file, int line) {
    if (text.back() != ']') throw InputError(file, line, "a section header lacks its closing ]");
    std::string inner = trimBlanks(text.substr(1, text.size() - 2));
    if (inner.empty()) throw InputError(file, line, "a section header names no section");
    IniSection section;
    // "[Drive C extra]" gives the name "drive" and the argument "C extra"; only the name is put in
    // lower case.
    std::size_t blank = inner.find_first_of(" \t");
    section.name = lowerCase(inner.substr(0, blank));
    if (blank != std::string::npos) section.argument = trimBlanks(inner.substr(blank));
    section.line = line;
    return section;
}

// Splits at the first "=", so a value may contain more of them: "a = b = c" gives key "a" and
// value "b = c".
IniEntry parseEntry(const std::string& text, const std::string& file, int line) {
    std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw InputError(file, line, "expected \"key = value\", found \"" + text + "\"");
    IniEntry entry;
    entry.key = trimBlanks(text.substr(0, equals));
    entry.value = unquote(trimBlanks(text.substr(equals + 1)), file, line);
    entry.line = line;
    if (entry.key.empty()) throw InputError(file, line, "an entry has no key before \"=\"");
    return entry;
}

} // namespace

// File and line are also kept apart from the message, so a handler need not parse what().
InputError::InputError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(describe(file, line, message)), file(file), line(line) {}

// Changes A to Z only, whatever the locale; other bytes stay as they are.
std::string lowerCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// Blanks are spaces and tabs. The early return matters: a text of blanks alone has no first
// position to cut from.
std::string trimBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

IniText parseIniText(const std::string& fileName, const std::string& text) {
    if (text.find('\0') != std::string::npos) throw InputError(fileName, 0, "is not a text file (it holds zero bytes)");
    IniText ini;
    ini.fileName = fileName;
    std::istringstream lines(text);
    std::string raw;
    // Counts every line, skipped ones included, so the numbers agree with what an editor shows.
    for (int number = 1; std::getline(lines, raw); ++number) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = trimBlanks(raw);
        // A comment must start its line; a ";" after a value belongs to the value.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            ini.sections.push_back(parseHeader(line, fileName, number));
            continue;
        }
        // Must come before back(), which is undefined on an empty vector.
        if (ini.sections.empty()) throw InputError(fileName, number, "an entry comes before the first [section]");
        ini.sections.back().entries.push_back(parseEntry(line, fileName, number));
    }
    return ini;
}

// Returns the bytes unchanged, CR LF included, which is why the line readers strip the "\r"
// themselves.
std::string readWholeFile(const std::string& fileName, std::uintmax_t maxBytes) {
    std::error_code error;
    if (std::filesystem::is_directory(fileName, error)) throw InputError(fileName, 0, "is a directory, not a file");
    if (!std::filesystem::is_regular_file(fileName, error)) throw InputError(fileName, 0, "no such file");
    std::uintmax_t size = std::filesystem::file_size(fileName, error);
    // If the size cannot be determined the limit is not applied, and the read below goes ahead.
    if (!error && size > maxBytes)
        throw InputError(fileName, 0, "is larger than the " + std::to_string(maxBytes >> 20) + " MB it may be");
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw InputError(fileName, 0, "cannot be read (missing, or no permission)");
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the input stream, not content: inserting an empty file sets the fail bit on content,
    // yet an empty file is valid and gives "".
    if (in.bad()) throw InputError(fileName, 0, "cannot be read");
    return content.str();
}

IniText readIniFile(const std::string& fileName, std::uintmax_t maxBytes) {
    return parseIniText(fileName, readWholeFile(fileName, maxBytes));
}

} // namespace zemok::dry
