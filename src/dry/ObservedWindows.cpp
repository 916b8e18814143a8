/*
 * Forwards window calls to the wrapped services and writes an effect for those that count as the
 * script's doing. What counts differs by method: caption, show and position calls ask watched(),
 * menu, icon and drop calls ask whether the script is running, and posted messages count only for
 * other programs' windows.
 */
#include "dry/ObservedWindows.h"

#include "platform/WinApiValues.h"

namespace zemok::dry {

namespace {

std::string ownOr(Recorder& recorder, WindowHandle window) {
    return recorder.isMainWindow(window) ? std::string("own window") : recorder.windowName(window);
}

} // namespace

void ObservedWindows::setWindowText(WindowHandle window, const std::string& text) {
    inner_.setWindowText(window, text);
    // The name is looked up after the change, so a window whose caption has changed appears under
    // the new one.
    if (watched(window)) recorder_.effect(ownOr(recorder_, window) + " captioned " + quoted(text));
}

void ObservedWindows::showWindow(WindowHandle window, int showCommand) {
    // Written before the call, so the line stands ahead of anything the call itself leads to.
    if (watched(window)) recorder_.effect(ownOr(recorder_, window) + " shown " + showName(showCommand));
    inner_.showWindow(window, showCommand);
}

void ObservedWindows::setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                                   unsigned flags) {
    inner_.setWindowPos(window, insertAfter, x, y, cx, cy, flags);
    if (!watched(window)) return;
    std::string what = ownOr(recorder_, window);
    // The "no" flags work in reverse: a set bit means the values are to be ignored. With x 10, y
    // 20, cx 300, cy 200 and no flags set, the line gains " moved to 10,20 sized 300x200".
    if ((flags & 0x0002u) == 0) what += " moved to " + std::to_string(x) + "," + std::to_string(y);
    if ((flags & winapi::SWP_NOSIZE) == 0) what += " sized " + std::to_string(cx) + "x" + std::to_string(cy);
    if (insertAfter == winapi::HWND_TOPMOST && (flags & winapi::SWP_NOZORDER) == 0) what += " made topmost";
    if (flags & winapi::SWP_SHOWWINDOW) what += " shown";
    recorder_.effect(what);
}

// The close that ends the run is the end block's business; a close or quit sent to another
// program's window is the script's effect.
bool ObservedWindows::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    bool others = !recorder_.isMainWindow(window) && !recorder_.isOwnDialog(window);
    if (others && (message == winapi::WM_CLOSE || message == winapi::WM_QUIT))
        recorder_.effect((message == winapi::WM_CLOSE ? "close sent to " : "quit sent to ") +
                         recorder_.windowName(window));
    return inner_.postMessage(window, message, wParam, lParam);
}

void ObservedWindows::dragAcceptFiles(WindowHandle window, bool accept) {
    // Must be read before the call, which can change it. Asking for the state already in force
    // writes nothing.
    bool before = recorder_.process.acceptsDrops;
    inner_.dragAcceptFiles(window, accept);
    if (recorder_.scriptRunning && before != accept)
        recorder_.effect(accept ? "own icon accepts dropped files" : "own icon no longer accepts dropped files");
}

void ObservedWindows::appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) {
    inner_.appendMenu(menu, flags, id, text);
    // Entries added before the first script line belong to the program's own setup and are not
    // written.
    if (recorder_.scriptRunning)
        recorder_.effect("system menu entry " + std::to_string(id) + " added: " + quoted(text));
}

void ObservedIcons::setWindowIcon(WindowHandle window, IconHandle icon) {
    inner_.setWindowIcon(window, icon);
    if (recorder_.scriptRunning) recorder_.effect(ownOr(recorder_, window) + " given a new icon");
}

void ObservedDesktopWindows::setActiveWindow(WindowHandle window) {
    // Unlike watched(), this does not ask whether the script is running: activating the main
    // window is written at any time.
    if (!recorder_.isOwnDialog(window)) recorder_.effect(ownOr(recorder_, window) + " activated");
    inner_.setActiveWindow(window);
}

void ObservedDesktopWindows::arrangeDesktopIcons() {
    recorder_.effect("desktop icons arranged");
    inner_.arrangeDesktopIcons();
}

} // namespace zemok::dry
