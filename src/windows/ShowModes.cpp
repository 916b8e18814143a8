#include "windows/ShowModes.h"

#include "base/TextOps.h"
#include "base/WordTable.h"
#include "platform/DesktopWindows.h"
#include "platform/WinApiValues.h"

namespace zemok {

namespace {

constexpr std::string_view keywordTable = "|FULL|NORMAL|HIDE|ICON|";
// Indexed by the entry found in keywordTable, so both must keep the same order: HIDE is entry 2 in
// each.
const ShowChoice keywordChoices[] = {
    {ShowKeyword::FULL, winapi::SW_SHOWMAXIMIZED},
    {ShowKeyword::NORMAL, winapi::SW_RESTORE},
    {ShowKeyword::HIDE, winapi::SW_HIDE},
    {ShowKeyword::ICON, winapi::SW_SHOWMINIMIZED},
};

} // namespace

// A word such as "hide|icon" counts as HIDE: the table match selects the entry it begins in.
ShowChoice takeShowKeyword(ParsedLine& parsed) {
    ShortString word = parsed.firstWord();
    std::optional<std::size_t> entry = findTableEntry(keywordTable, upperCase(word));
    if (!entry) return {};
    parsed.consumeOperand(word);
    return keywordChoices[*entry];
}

bool isShowKeyword(std::string_view word) { return findTableEntry(keywordTable, upperCase(word)).has_value(); }

std::vector<std::string_view> showKeywords() {
    std::vector<std::string_view> words;
    for (std::size_t at = 1, bar; (bar = keywordTable.find('|', at)) != std::string_view::npos; at = bar + 1)
        words.push_back(keywordTable.substr(at, bar - at));
    return words;
}

void showWindowAs(Interpreter& interpreter, WindowHandle window, int showCommand) {
    WindowSystem& windows = interpreter.platform.windows;
    // Must be read before the first showWindow, which can itself change the visibility.
    bool wasVisible = interpreter.platform.desktopWindows.isVisible(window);
    windows.showWindow(window, showCommand);
    if (wasVisible || showCommand != winapi::SW_SHOWMINIMIZED) return;
    // Set before the restore, so that the main window accepts it.
    interpreter.state.restoreAllowed = true;
    windows.showWindow(window, winapi::SW_RESTORE);
    windows.showWindow(window, winapi::SW_SHOWMINIMIZED);
}

} // namespace zemok
