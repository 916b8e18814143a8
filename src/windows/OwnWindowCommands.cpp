#include "windows/OwnWindowCommands.h"

#include "base/WordTable.h"
#include "files/FileLookup.h"
#include "platform/Icons.h"
#include "platform/WinApiValues.h"

namespace zemok {

namespace {

constexpr std::string_view stockIconTable = "|STOP|QUESTION|EXCLAMATION|INFO|";
const int stockIconIds[] = {winapi::IDI_HAND, winapi::IDI_QUESTION, winapi::IDI_EXCLAMATION, winapi::IDI_ASTERISK};

// The stock icon whose table entry the match "|WORD|" begins in, 0 for no keyword.
int stockIconId(const ShortString& upperWord) {
    std::optional<std::size_t> entry = findTableEntry(stockIconTable, upperWord);
    return entry ? stockIconIds[*entry] : 0;
}

// The icon ICON names; 0 with errorLevel 2 (no such file) or 3 (the file holds no icon). Only
// an icon taken from a file is `owned`: stock icons belong to the system.
IconHandle namedIcon(Interpreter& interpreter, const ParsedLine& parsed, bool& owned) {
    if (int id = stockIconId(parsed.argumentUpper)) return interpreter.platform.icons.loadStockIcon(id);
    FoundFile found = locateFile(interpreter.platform, parsed.argument);
    if (!found.found) {
        interpreter.state.errorLevel = 2;
        return 0;
    }
    IconHandle icon = interpreter.platform.icons.extractIcon(found.fullName.str(), 0);
    owned = icon > 1;
    if (owned) return icon;
    interpreter.state.errorLevel = 3;
    return 0;
}

} // namespace

// ICON [STOP|QUESTION|EXCLAMATION|INFO|file]
// Whatever fails, the program's own MAIN icon is shown. The old icon is released only once the
// new one is in place, so the window never draws a destroyed icon; only an icon taken from a
// file is destroyed, the shared ones stay the system's.
Flow runIcon(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    InterpreterState& state = interpreter.state;
    Icons& icons = interpreter.platform.icons;
    state.errorLevel = 0;
    bool owned = false;
    IconHandle icon = ctx.line.argument.empty() ? 0 : namedIcon(interpreter, ctx.line, owned);
    if (icon == 0) icon = icons.loadProgramIcon("MAIN"); // not owned: namedIcon gave nothing
    IconHandle old = state.currentIcon;
    bool oldOwned = state.currentIconOwned;
    state.currentIcon = icon;
    state.currentIconOwned = owned;
    icons.setWindowIcon(interpreter.mainWindow, icon);
    if (oldOwned && old != 0 && old != icon) icons.destroyIcon(old);
    interpreter.platform.windows.redrawNow(interpreter.mainWindow);
    return Flow::Next;
}

// FONT [FIX...]: FIX anywhere selects the fixed font, anything else the system font.
Flow runFont(CommandContext& ctx) {
    const ParsedLine& parsed = ctx.line;
    if (parsed.argument.empty()) return Flow::Next;
    ctx.interpreter.state.dialogFont =
        static_cast<std::int16_t>(parsed.argumentUpper.contains("FIX") ? winapi::ANSI_FIXED_FONT : winapi::SYSTEM_FONT);
    return Flow::Next;
}

// LABEL [text]
// Without text the caption is the script's file name, without its directories.
Flow runLabel(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ShortString caption = ctx.line.argument;
    if (caption.empty()) {
        const std::string& name = interpreter.state.scriptName.str();
        std::size_t backslash = name.rfind('\\');
        caption = backslash == std::string::npos ? ShortString(name) : ShortString(name.substr(backslash + 1));
    }
    interpreter.platform.windows.setWindowText(interpreter.mainWindow, caption.str());
    return Flow::Next;
}

} // namespace zemok
