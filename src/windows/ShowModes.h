// The show-mode keywords RUN and SHOW accept in front of their other words, and the ShowWindow
// wrapper that brings hidden windows back on the screen as icons.
#pragma once

#include "base/Interpreter.h"
#include "base/ParsedLine.h"

#include <string_view>
#include <vector>

namespace zemok {

enum class ShowKeyword { none, FULL, NORMAL, HIDE, ICON };

struct ShowChoice {
    ShowKeyword keyword = ShowKeyword::none;
    int showCommand = 9; // SW_RESTORE
};

// Takes FULL, NORMAL, HIDE or ICON (any letter case) from the front of the argument; without
// one the argument is left as it is and the show command is SW_RESTORE.
ShowChoice takeShowKeyword(ParsedLine& parsed);
// Whether takeShowKeyword takes `word` as its keyword.
bool isShowKeyword(std::string_view word);
// The keywords, in their table's order (what an editor offers after SHOW and RUN).
std::vector<std::string_view> showKeywords();

// ShowWindow; a hidden window shown minimised is restored and minimised again, so it comes back
// as an icon (the main window accepts that one restore).
void showWindowAs(Interpreter& interpreter, WindowHandle window, int showCommand);

} // namespace zemok
