#include "base/TextOps.h"

namespace zemok {

void assignUpperCase(ShortString& target, std::string_view text) {
    std::size_t n = text.size() < ShortString::maxLength ? text.size() : ShortString::maxLength;
    char* out = target.data();
    for (std::size_t i = 0; i < n; ++i)
        out[i] = upperChar(text[i]);
    target.setSize(n);
}

ShortString upperCase(std::string_view text) {
    ShortString result;
    assignUpperCase(result, text);
    return result;
}

ShortString trimLeftChar(ShortString text, char ch) {
    std::size_t n = 0;
    while (n < text.size() && text[n] == ch)
        ++n;
    text.erase(0, n);
    return text;
}

ShortString trimRightChar(ShortString text, char ch) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ch)
        --n;
    text.cut(n);
    return text;
}

void eraseLeading(ShortString& text, char ch) {
    std::size_t n = 0;
    while (n < text.size() && text[n] == ch)
        ++n;
    if (n > 0) text.erase(0, n);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size()) return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (upperChar(text[i]) != upperPrefix[i]) return false;
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

} // namespace zemok
