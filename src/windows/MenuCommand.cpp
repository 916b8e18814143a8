#include "windows/MenuCommand.h"

#include "base/SystemMenuItems.h"
#include "base/TextOps.h"
#include "platform/WinApiValues.h"
#include "variables/Expansion.h"
#include "windows/SystemMenu.h"

namespace zemok {

namespace {

constexpr std::size_t maxEntryCommand = 80;
constexpr std::size_t maxRememberedLabel = 40;

struct MenuArgument {
    ShortString label;
    ShortString command; // empty: the line names an entry to remove
};

enum class Slot { None, First, Second };

// The label ends at the first separator: the quote the argument opens with, else a blank. A
// label with nothing after its separator names an entry; its closing quotes are dropped.
MenuArgument splitArgument(ShortString argument) {
    char separator = ' ';
    if (argument.front() == '"' || argument.front() == '\'') {
        separator = argument.front();
        argument.erase(0, 1);
    }
    MenuArgument split;
    std::size_t end = argument.find(separator);
    if (end != ShortString::npos && end + 1 < argument.size()) {
        split.label = argument.substr(0, end);
        split.command = trimLeftChar(argument.substr(end + 1), ' ');
    } else {
        split.label = trimRightChar(argument, separator);
    }
    return split;
}

// Entry 139 is known by the first 40 characters of its label; an empty label names nothing.
bool namesSecondEntry(const InterpreterState& state, const ShortString& label) {
    return !label.empty() && state.userMenu2Label.contains(label);
}

// A new entry goes to 138 unless 138 is taken; a label alone removes 139 when 139's remembered
// label holds it. Either way a label that names an existing 139 means 139.
Slot chooseSlot(const InterpreterState& state, const MenuArgument& argument) {
    bool second = argument.command.empty() ? namesSecondEntry(state, argument.label) : state.userMenu1Active;
    if (state.userMenu2Active && namesSecondEntry(state, argument.label)) second = true;
    return second ? Slot::Second : Slot::First;
}

void removeEntries(Interpreter& interpreter, Slot slot) {
    InterpreterState& state = interpreter.state;
    WindowSystem& windows = interpreter.platform.windows;
    if (state.userMenu2Active && slot != Slot::First) {
        windows.deleteMenuCommand(state.systemMenu, IDM_USER2);
        state.userMenu2Active = false;
    }
    if (state.userMenu1Active && slot != Slot::Second) {
        windows.deleteMenuCommand(state.systemMenu, IDM_USER1);
        state.userMenu1Active = false;
    }
}

// Help and About are taken out and appended again, so the script's entries stand between the
// separator and Help in the order they were added. The menu shows the whole label.
void addEntry(Interpreter& interpreter, Slot slot, const MenuArgument& argument) {
    InterpreterState& state = interpreter.state;
    WindowSystem& windows = interpreter.platform.windows;
    windows.deleteMenuCommand(state.systemMenu, IDM_HELP);
    windows.deleteMenuCommand(state.systemMenu, IDM_ABOUT);
    ShortString command = argument.command.substr(0, maxEntryCommand);
    unsigned id = IDM_USER1;
    if (slot == Slot::Second) {
        id = IDM_USER2;
        state.userMenu2Label = argument.label.substr(0, maxRememberedLabel);
        state.userMenu2Active = true;
        state.userMenu2Command = command;
    } else {
        state.userMenu1Active = true;
        state.userMenu1Command = command;
    }
    windows.appendMenu(state.systemMenu, winapi::MF_STRING | winapi::MF_SYSMENU, id, argument.label.str());
    appendHelpAboutItems(interpreter);
    if (evaluateName(interpreter, "$HELP").empty())
        windows.enableMenuItem(state.systemMenu, IDM_HELP, winapi::MF_GRAYED | winapi::MF_DISABLED);
}

} // namespace

// MENU [label [command line]]
// The label may be enclosed in double or single quotes. Without an argument both entries go.
// errorLevel is never changed.
Flow runMenu(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    InterpreterState& state = interpreter.state;
    state.systemMenu = interpreter.platform.windows.systemMenu(interpreter.mainWindow);
    MenuArgument argument;
    Slot slot = Slot::None;
    if (!ctx.line.argument.empty()) {
        argument = splitArgument(ctx.line.argument);
        slot = chooseSlot(state, argument);
    }
    removeEntries(interpreter, slot);
    if (!argument.command.empty()) addEntry(interpreter, slot, argument);
    return Flow::Next;
}

} // namespace zemok
