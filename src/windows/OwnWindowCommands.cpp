#include "windows/OwnWindowCommands.h"

#include "engine/ScriptEngine.h"
#include "files/FileLookup.h"
#include "platform/Icons.h"
#include "platform/WinApiValues.h"

namespace zemok {

namespace {

constexpr std::string_view stockIconTable = "|STOP|QUESTION|EXCLAMATION|INFO|";
const int stockIconIds[] = {winapi::IDI_HAND, winapi::IDI_QUESTION, winapi::IDI_EXCLAMATION, winapi::IDI_ASTERISK};

// The stock icon whose table entry the match "|WORD|" begins in, 0 for no keyword.
int stockIconId(const ShortString& upperWord) {
    std::size_t at = stockIconTable.find("|" + upperWord.str() + "|");
    if (at == std::string_view::npos) return 0;
    std::size_t entry = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (stockIconTable[i] == '|') ++entry;
    return stockIconIds[entry];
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
void runIcon(ScriptEngine& engine) {
    Interpreter& interpreter = engine.interpreter;
    InterpreterState& state = interpreter.state;
    Icons& icons = interpreter.platform.icons;
    state.errorLevel = 0;
    bool owned = false;
    IconHandle icon = engine.parsed.argument.empty() ? 0 : namedIcon(interpreter, engine.parsed, owned);
    if (icon == 0) icon = icons.loadProgramIcon("MAIN"); // not owned: namedIcon gave nothing
    IconHandle old = state.currentIcon;
    bool oldOwned = state.currentIconOwned;
    state.currentIcon = icon;
    state.currentIconOwned = owned;
    icons.setWindowIcon(interpreter.mainWindow, icon);
    if (oldOwned && old != 0 && old != icon) icons.destroyIcon(old);
    interpreter.platform.windows.redrawNow(interpreter.mainWindow);
}

// FONT [FIX...]: FIX anywhere selects the fixed font, anything else the system font.
void runFont(ScriptEngine& engine) {
    const ParsedLine& parsed = engine.parsed;
    if (parsed.argument.empty()) return;
    engine.interpreter.state.dialogFont =
        static_cast<std::int16_t>(parsed.argumentUpper.contains("FIX") ? winapi::ANSI_FIXED_FONT : winapi::SYSTEM_FONT);
}

// LABEL [text]
// Without text the caption is the script's file name, without its directories.
void runLabel(ScriptEngine& engine) {
    Interpreter& interpreter = engine.interpreter;
    ShortString caption = engine.parsed.argument;
    if (caption.empty()) {
        const std::string& name = interpreter.state.scriptName.str();
        std::size_t backslash = name.rfind('\\');
        caption = backslash == std::string::npos ? ShortString(name) : ShortString(name.substr(backslash + 1));
    }
    interpreter.platform.windows.setWindowText(interpreter.mainWindow, caption.str());
}

} // namespace zemok
