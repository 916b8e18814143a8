#include "windows/SystemMenu.h"

#include "base/MessageBoxes.h"
#include "base/SystemMenuItems.h"
#include "platform/WinApiValues.h"
#include "variables/Expansion.h"
#include "windows/ProgramLaunch.h"

namespace zemok {

namespace {

constexpr const char* helpNotFoundCaption = "ERROR: HELP not found";

// $CLOSE is read when Close is chosen, so a script can change it at any time; a command line
// that fails to start does not keep the program from closing.
void closeChosen(Interpreter& interpreter) {
    runMenuCommand(interpreter, evaluateName(interpreter, "$CLOSE"));
    interpreter.state.closing = true;
}

// The box shows the help command line itself, so the user sees what was tried.
void helpChosen(Interpreter& interpreter) {
    ShortString help = evaluateName(interpreter, "$HELP");
    if (runMenuCommand(interpreter, help) != 0)
        showMessageBox(interpreter, interpreter.mainWindow, help.str(), helpNotFoundCaption,
                       winapi::MB_ICONEXCLAMATION);
}

} // namespace

void appendHelpAboutItems(Interpreter& interpreter) {
    WindowSystem& windows = interpreter.platform.windows;
    MenuHandle menu = interpreter.state.systemMenu;
    windows.appendMenu(menu, winapi::MF_STRING | winapi::MF_SYSMENU, IDM_HELP, "Help");
    windows.appendMenu(menu, winapi::MF_STRING | winapi::MF_SYSMENU, IDM_ABOUT, "About....");
}

std::int16_t runMenuCommand(Interpreter& interpreter, const ShortString& commandLine) {
    if (commandLine.empty()) return 1;
    return runCommandLine(interpreter, commandLine, winapi::SW_SHOWNORMAL, false, interpreter.mainWindow);
}

// The command is compared whole: the low four bits the system may use in its own commands are
// part of ours. The entries' command lines were expanded when MENU read them and are not
// expanded again; whether they start is nobody's business but the user's.
void answerSystemMenu(Interpreter& interpreter, unsigned command) {
    InterpreterState& state = interpreter.state;
    if (command == winapi::SC_CLOSE)
        closeChosen(interpreter);
    else if (command == IDM_USER1 && state.userMenu1Active)
        runMenuCommand(interpreter, state.userMenu1Command);
    else if (command == IDM_USER2 && state.userMenu2Active)
        runMenuCommand(interpreter, state.userMenu2Command);
    else if (command == IDM_HELP)
        helpChosen(interpreter);
}

} // namespace zemok
