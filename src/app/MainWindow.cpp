#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/CommandLine.h"
#include "app/HelpFile.h"
#include "app/ProgramEnd.h"
#include "base/MessagePump.h"
#include "base/NumberSyntax.h"
#include "base/RunEnd.h"
#include "base/SystemMenuItems.h"
#include "base/TextOps.h"
#include "files/FileLookup.h"
#include "platform/WinApiValues.h"
#include "variables/SetVariable.h"
#include "windows/SystemMenu.h"

namespace zemok {

MainWindow::MainWindow(Platform& platform, std::string_view commandLine)
    : interpreter_(platform), engine_(interpreter_), commandLine_(commandLine) {
    readCommandLine(interpreter_.state, platform.profiles, commandLine);
}

void MainWindow::createAndSetUp() {
    InterpreterState& state = interpreter_.state;
    MainWindowSpec spec;
    spec.className = className;
    spec.title = "ZEMOK";
    spec.style = winapi::WS_OVERLAPPEDWINDOW | (state.commandMode ? winapi::WS_MINIMIZE : 0u);
    spec.x = -200;
    interpreter_.mainWindow = interpreter_.platform.windows.createMainWindow(spec, *this);
    // Without its window no close could ever reach the program's message loop: it ends at once.
    if (interpreter_.mainWindow == 0) {
        interpreter_.platform.messages.exitProgram(0);
        return;
    }
    setUp();
}

void MainWindow::showAsIcon() {
    InterpreterState& state = interpreter_.state;
    WindowSystem& windows = interpreter_.platform.windows;
    WindowHandle window = interpreter_.mainWindow;
    for (unsigned command : {winapi::SC_MAXIMIZE, winapi::SC_MINIMIZE, winapi::SC_SIZE, winapi::SC_RESTORE})
        windows.deleteMenuCommand(state.systemMenu, command);
    windows.appendMenu(state.systemMenu, winapi::MF_SEPARATOR | winapi::MF_SYSMENU, 0, "");
    appendHelpAboutItems(interpreter_);
    ShortString caption = upperCase(state.scriptName);
    std::size_t backslash = caption.str().rfind('\\');
    if (backslash != std::string::npos) caption = caption.substr(backslash + 1);
    windows.setWindowText(window, caption.str());
    windows.showWindow(window, winapi::SW_SHOWMINIMIZED);
    windows.setWindowPos(window, winapi::HWND_TOPMOST, 0, 0, 0, 0, winapi::SWP_SHOWWINDOW);
    windows.redrawNow(window);
}

void MainWindow::storeParameters() {
    std::vector<std::string> words = commandLineWords(commandLine_);
    for (std::size_t i = 0; i < words.size(); ++i) {
        ShortString word(words[i]);
        setVariable(interpreter_, "=" + formatNumber(static_cast<std::int64_t>(i)),
                    interpreter_.state.ignoreCase ? upperCase(word) : word);
    }
}

void MainWindow::setUp() {
    InterpreterState& state = interpreter_.state;
    WindowSystem& windows = interpreter_.platform.windows;
    WindowHandle window = interpreter_.mainWindow;
    state.currentIcon = interpreter_.platform.icons.loadProgramIcon("MAIN");
    state.currentIconOwned = false;
    interpreter_.platform.icons.setWindowIcon(window, state.currentIcon);
    state.systemMenu = windows.systemMenu(window);
    if (state.commandMode) {
        windows.showWindow(window, winapi::SW_HIDE);
        windows.setWindowText(window, upperCase(state.scriptName).str());
    } else if (!aboutTextsIntact() || state.emptyCommandLine) {
        AboutDialog::show(interpreter_);
        if (!state.closing && !windows.postMessage(window, winapi::WM_CLOSE, 0, 0))
            interpreter_.platform.messages.exitProgram(programExitCode(interpreter_)); // no close could reach the loop
        return;
    } else {
        showAsIcon();
    }
    state.variables = std::make_unique<VariableStore>();
    FoundFile help = locateFile(interpreter_.platform, ShortString(helpFileName));
    if (help.found) setVariable(interpreter_, "$HELP", help.fullName);
    storeParameters();
    windows.dragAcceptFiles(window, false);
    state.ignoreCase = false;
    state.globalsAtom = 0;
    startTraceLog();
    running_ = true;
    engine_.run();
    running_ = false;
    if (releasePending_) releaseOwnedState();
}

void MainWindow::startTraceLog() {
    traceLog_ = TraceLog::open(interpreter_, commandLine_);
    if (traceLog_) interpreter_.lineObservers.push_back(traceLog_.get());
}

bool MainWindow::onQueryOpen() {
    bool allow = interpreter_.state.restoreAllowed;
    interpreter_.state.restoreAllowed = false;
    return allow;
}

IconHandle MainWindow::onQueryDragIcon() { return interpreter_.state.currentIcon; }

void MainWindow::onDropFile(const std::string& firstFile) {
    setVariable(interpreter_, "$DROP", ShortString(firstFile));
    interpreter_.state.dropReceived = true;
    interpreter_.platform.windows.dragAcceptFiles(interpreter_.mainWindow, false);
}

// Every system command goes on to the default handling afterwards, so Close goes on to close
// the window and the standard entries keep working. The About box opened here is modal: a wait
// that pumped this message goes on once the box is closed.
// While a box or dialog of ours is open the window is disabled and a user cannot reach its menu;
// a system command that arrives then (posted by another program) is taken and dropped, Close
// too: it would run $CLOSE and stop the script under the open dialog.
bool MainWindow::onSysCommand(unsigned command) {
    if (!interpreter_.platform.windows.isEnabled(interpreter_.mainWindow)) return true;
    if (command == IDM_ABOUT)
        AboutDialog::show(interpreter_);
    else
        answerSystemMenu(interpreter_, command);
    return false;
}

// A close that comes while the script runs (the icon's Close, a close from another program)
// ends the run before its end; the close the run posts itself comes after its end is decided.
// The teardown runs here, and the backend ends the program at once with the exit code given.
int MainWindow::onClose() {
    stopScript();
    onDestroy();
    return exitCodeOfClose(interpreter_);
}

void MainWindow::stopScript() {
    InterpreterState& state = interpreter_.state;
    if (running_) endRun(interpreter_, "closed", exitcode::closed);
    state.closing = true;
    state.exitRequested = true;
    state.waitAborted = true;
}

int MainWindow::exitCode() { return programExitCode(interpreter_); }

void MainWindow::releaseOwnedState() {
    InterpreterState& state = interpreter_.state;
    state.scriptFile.reset();
    state.scriptFileOpen = false;
    state.variables.reset();
    state.scriptLines.reset();
    releasePending_ = false;
}

// While the script still runs inside set-up (a wait pumped the close), the owned state is
// released only once the run has returned, so the command that was waiting never sees it gone.
void MainWindow::onDestroy() {
    InterpreterState& state = interpreter_.state;
    WindowSystem& windows = interpreter_.platform.windows;
    state.closing = true;
    windows.dragAcceptFiles(interpreter_.mainWindow, false);
    killWakeTimer(interpreter_);
    if (running_)
        releasePending_ = true;
    else
        releaseOwnedState();
    if (state.currentIcon && state.currentIconOwned) interpreter_.platform.icons.destroyIcon(state.currentIcon);
    state.currentIcon = 0;
    state.currentIconOwned = false;
}

} // namespace zemok
