// Case folding and trimming used everywhere: only a-z are ever folded, so accented letters and
// bytes above 127 pass unchanged.
#pragma once

#include "base/ShortString.h"

namespace zemok {

inline char upperChar(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
// target := upperCase(text), written straight into target. The text is handed on as a pointer
// and a length, which the Windows calling convention passes in registers.
void assignUpperCase(ShortString& target, const char* text, std::size_t size);
inline void assignUpperCase(ShortString& target, std::string_view text) {
    assignUpperCase(target, text.data(), text.size());
}
inline ShortString upperCase(std::string_view text) {
    ShortString result;
    assignUpperCase(result, text);
    return result;
}
ShortString trimLeftChar(ShortString text, char ch);
ShortString trimRightChar(ShortString text, char ch);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Deletes every `ch` at the front of `text`, where it stands.
void eraseLeading(ShortString& text, char ch);
// True when `text` begins with `upperPrefix` (upper case) once a-z are folded.
bool startsWithIgnoringCase(std::string_view text, std::string_view upperPrefix);

} // namespace zemok
