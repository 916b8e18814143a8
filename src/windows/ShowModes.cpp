#include "windows/ShowModes.h"

#include "engine/TextOps.h"
#include "platform/DesktopWindows.h"
#include "platform/WinApiValues.h"

namespace zemok {

namespace {

constexpr std::string_view keywordTable = "|FULL|NORMAL|HIDE|ICON|";
const ShowChoice keywordChoices[] = {
    {ShowKeyword::FULL, winapi::SW_SHOWMAXIMIZED},
    {ShowKeyword::NORMAL, winapi::SW_RESTORE},
    {ShowKeyword::HIDE, winapi::SW_HIDE},
    {ShowKeyword::ICON, winapi::SW_SHOWMINIMIZED},
};

} // namespace

// The word is looked for as "|WORD|" in the keyword table; a match selects the entry it begins
// in (the number of "|" before it), so a word such as "hide|icon" counts as HIDE.
ShowChoice takeShowKeyword(ParsedLine& parsed) {
    ShortString word = parsed.firstWord();
    std::size_t at = keywordTable.find("|" + upperCase(word).str() + "|");
    if (at == std::string_view::npos) return {};
    std::size_t entry = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (keywordTable[i] == '|') ++entry;
    parsed.consumeOperand(word);
    return keywordChoices[entry];
}

void showWindowAs(Interpreter& interpreter, WindowHandle window, int showCommand) {
    WindowSystem& windows = interpreter.platform.windows;
    bool wasVisible = interpreter.platform.desktopWindows.isVisible(window);
    windows.showWindow(window, showCommand);
    if (wasVisible || showCommand != winapi::SW_SHOWMINIMIZED) return;
    interpreter.state.restoreAllowed = true;
    windows.showWindow(window, winapi::SW_RESTORE);
    windows.showWindow(window, winapi::SW_SHOWMINIMIZED);
}

} // namespace zemok
