/*
 * Packs fields into one tab-separated line, takes such a line apart again, and brings names into a
 * form fit for comparison. Fields are escaped before they are joined and unescaped only after the
 * split, so a tab inside a text is not taken for a separator.
 */
#include "text.h"

#include <windows.h>

#include <cstdlib>

namespace winprobe {

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            // Taking the next character here keeps an escaped backslash from starting another
            // escape: two backslashes and an n give one backslash and an n. A lone backslash at
            // the end stays as it is.
            c = field[++i];
            if (c == 't') c = '\t';
            if (c == 'r') c = '\r';
            if (c == 'n') c = '\n';
        }
        out += c;
    }
    return out;
}

std::string record(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + escaped(fields[i]);
    return line + '\n';
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(unescaped(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
        // An empty line gives one empty field, not none, and a trailing tab adds an empty last
        // field.
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string lowered(std::string text) {
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string withoutAmpersands(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i; // "&&" stands for one '&'
        out += text[i];
    }
    return out;
}

bool parseNumber(const char* text, unsigned long long& value) {
    char* end = nullptr;
    // Base 0 lets the prefix choose: 0x10 is sixteen, 10 is ten and 010 is eight.
    value = std::strtoull(text, &end, 0);
    return *text != '\0' && *end == '\0';
}

} // namespace winprobe
