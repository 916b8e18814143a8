// ASCII upper case for the backends: a-z only, as every case folding of the system; bytes
// above 127 are never folded.
#pragma once

#include <string>

namespace zemok {

inline char asciiUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

inline std::string asciiUpper(std::string text) {
    for (char& ch : text)
        ch = asciiUpper(ch);
    return text;
}

} // namespace zemok
