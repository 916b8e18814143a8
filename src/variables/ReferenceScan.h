// The one reading of the %...% references in a line, shared by the expansion (which puts in the
// values) and the checker (which only notes the names): text outside references goes to
// `text`, and each reference's name to `name` (a parameter %d as "=d").
//   "%" and a blank, and a "%" at the very end, stay;  "%%" is one "%";
//   "%d" is a parameter;  "%name%" is a name;  a "%" without a closing one is dropped.
#pragma once

#include "base/Bytes.h"

#include <string_view>

namespace zemok {

// `unclosed` hears of a "%" that begins a name and has no closing "%", with the text after it.
template <class OnText, class OnName, class OnUnclosed>
void scanReferences(std::string_view rest, OnText&& text, OnName&& name, OnUnclosed&& unclosed) {
    for (;;) {
        std::size_t percent = findByte(rest, '%');
        if (percent == std::string_view::npos || percent + 1 == rest.size()) {
            text(rest);
            return;
        }
        text(rest.substr(0, percent));
        rest.remove_prefix(percent + 1);
        char ch = rest[0];
        if (ch >= '0' && ch <= '9') {
            const char parameter[] = {'=', ch};
            name(std::string_view(parameter, 2));
            rest.remove_prefix(1);
        } else if (ch == ' ') {
            text(std::string_view("%"));
        } else if (ch == '%') {
            text(std::string_view("%"));
            rest.remove_prefix(1);
        } else {
            std::size_t close = findByte(rest, '%');
            if (close == std::string_view::npos) {
                unclosed(rest);
                text(rest);
                return;
            }
            name(rest.substr(0, close));
            rest.remove_prefix(close + 1);
        }
    }
}

template <class OnText, class OnName> void scanReferences(std::string_view rest, OnText&& text, OnName&& name) {
    scanReferences(rest, text, name, [](std::string_view) {});
}

} // namespace zemok
