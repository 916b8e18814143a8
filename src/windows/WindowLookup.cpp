#include "windows/WindowLookup.h"

#include "base/TextOps.h"
#include "platform/DesktopWindows.h"

namespace zemok {

namespace {

constexpr int maxWindowsVisited = 121;

bool captionMatches(const ShortString& caption, std::string_view text, bool ignoreCase) {
    if (caption.empty()) return false;
    if (!ignoreCase) return caption.contains(text);
    return upperCase(caption).contains(upperCase(text));
}

} // namespace

// All top-level windows take part, hidden, disabled and owned ones and this program's own
// main window and dialogs included; the first match in Z order wins.
WindowHandle findWindowByTitle(Interpreter& interpreter, std::string_view text, bool ignoreCase) {
    ShortString searched(text);
    if (searched.empty()) return 0;
    DesktopWindows& desktop = interpreter.platform.desktopWindows;
    WindowHandle level = desktop.parentOf(interpreter.mainWindow);
    if (level == 0) level = interpreter.mainWindow;
    WindowHandle last = desktop.lastAtLevel(level);
    WindowHandle window = desktop.firstAtLevel(level);
    for (int visited = 1; window != 0; ++visited) {
        ShortString caption(interpreter.platform.windows.windowText(window));
        if (captionMatches(caption, searched, ignoreCase)) return window;
        if (window == last || visited >= maxWindowsVisited) break;
        window = desktop.nextAtLevel(window);
    }
    return 0;
}

ShortString windowClassName(Interpreter& interpreter, WindowHandle window) {
    return ShortString(interpreter.platform.desktopWindows.className(window));
}

} // namespace zemok
