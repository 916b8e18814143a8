#include "windows/WindowCommands.h"

#include "platform/DesktopWindows.h"
#include "platform/WinApiValues.h"
#include "windows/MainWindowClass.h"
#include "windows/Placement.h"
#include "windows/ShowModes.h"
#include "windows/WindowLookup.h"

namespace zemok {

namespace {

// CLOSE asks other programs to close and tells another copy of this program (or this one) to
// quit; QUIT tells any window's program to quit. Nothing is posted while this program closes.
void postToTitledWindow(CommandContext& ctx, bool askOthersToClose) {
    Interpreter& interpreter = ctx.interpreter;
    InterpreterState& state = interpreter.state;
    if (ctx.line.firstBlank == 0) {
        state.errorLevel = 2;
        return;
    }
    state.errorLevel = 0;
    WindowHandle window = findWindowByTitle(interpreter, ctx.line.argument, state.ignoreCase);
    if (window == 0) {
        state.errorLevel = 2;
        return;
    }
    unsigned message = winapi::WM_QUIT;
    if (askOthersToClose && windowClassName(interpreter, window) != mainWindowClassName) message = winapi::WM_CLOSE;
    if (!state.closing) interpreter.platform.windows.postMessage(window, message, 0, 0);
}

// SHOW without a title is about this program: a position places its dialogs (0:0 centres
// them again); a keyword only ever hides it or shows it as an icon.
void showOwnWindow(Interpreter& interpreter, const Placement& placement, ShowKeyword keyword) {
    InterpreterState& state = interpreter.state;
    if (placement.kind != Placement::none) {
        if (placement.x == 0 && placement.y == 0) {
            state.mainWindowPosSet = false;
        } else {
            state.mainWindowPosSet = true;
            state.mainWindowX = placement.x;
            state.mainWindowY = placement.y;
        }
        return;
    }
    int command = keyword == ShowKeyword::HIDE ? winapi::SW_HIDE : winapi::SW_SHOWMINIMIZED;
    showWindowAs(interpreter, interpreter.mainWindow, command);
}

// A window shown, restored or maximised comes to the top; the activation then returns to this
// program's own window.
void showOtherWindow(Interpreter& interpreter, WindowHandle window, const Placement& placement, ShowChoice show) {
    WindowSystem& windows = interpreter.platform.windows;
    if (placement.kind == Placement::position) {
        windows.setWindowPos(window, 0, placement.x, placement.y, 0, 0, winapi::SWP_NOSIZE | winapi::SWP_NOZORDER);
    } else if (placement.kind == Placement::positionAndSize) {
        windows.setWindowPos(window, 0, placement.x, placement.y, placement.width, placement.height,
                             winapi::SWP_NOZORDER);
    } else {
        showWindowAs(interpreter, window, show.showCommand);
        if (show.keyword == ShowKeyword::HIDE || show.keyword == ShowKeyword::ICON) return;
        interpreter.platform.desktopWindows.setActiveWindow(window);
        interpreter.platform.desktopWindows.setActiveWindow(interpreter.mainWindow);
    }
}

} // namespace

// CLOSE title
Flow runClose(CommandContext& ctx) {
    postToTitledWindow(ctx, true);
    return Flow::Next;
}

// QUIT title
Flow runQuit(CommandContext& ctx) {
    postToTitledWindow(ctx, false);
    return Flow::Next;
}

// SHOW [x:y[:w:h]] [FULL|NORMAL|HIDE|ICON] [title]
// A placement and a keyword are never both taken: after a placement the next word is part of
// the title.
Flow runShow(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& parsed = ctx.line;
    interpreter.state.errorLevel = 0;
    if (parsed.firstBlank == 0) {
        interpreter.platform.desktopWindows.arrangeDesktopIcons();
        return Flow::Next;
    }
    WindowSystem& windows = interpreter.platform.windows;
    ShortString word = parsed.firstWord();
    Placement placement =
        parsePlacement(word, windows.systemMetric(winapi::SM_CXSCREEN), windows.systemMetric(winapi::SM_CYSCREEN));
    ShowChoice show;
    if (placement.kind != Placement::none)
        parsed.consumeOperand(word);
    else
        show = takeShowKeyword(parsed);
    if (parsed.argument.empty()) {
        showOwnWindow(interpreter, placement, show.keyword);
        return Flow::Next;
    }
    WindowHandle window = findWindowByTitle(interpreter, parsed.argument, interpreter.state.ignoreCase);
    if (window == 0)
        interpreter.state.errorLevel = 2;
    else
        showOtherWindow(interpreter, window, placement, show);
    return Flow::Next;
}

} // namespace zemok
