/*
 * Runs the thread's message queue and its modal dialogs. pumpMessages empties the queue without
 * blocking; waitMessage sleeps until new input arrives, so the queue should be emptied first.
 * runModal hands its DialogHandlers to dialogProc as the creation parameter, and dialogProc keeps
 * the pointer in the dialog for the messages that follow.
 */
#include "platform/win32/Win32Messages.h"

#include "platform/win32/Win32DialogControls.h"

namespace zemok::win32 {

std::optional<int> Win32Messages::pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Messages behind WM_QUIT stay unread; an empty result means the queue ran dry and the
        // program goes on.
        if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return std::nullopt;
}

void Win32Messages::waitMessage() { WaitMessage(); }

unsigned Win32Messages::setWakeTimer(unsigned milliseconds) {
    // Without a window, Windows picks the timer's id unless 1 already names such a timer, so
    // killTimer needs the value returned here.
    return static_cast<unsigned>(SetTimer(nullptr, 1, milliseconds, nullptr));
}

void Win32Messages::killTimer(unsigned id) { KillTimer(nullptr, id); }

void Win32Messages::exitProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

int Win32Dialogs::messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) {
    return MessageBoxA(reinterpret_cast<HWND>(owner), text.c_str(), caption.c_str(), style);
}

namespace {

INT_PTR command(HWND dialog, DialogHandlers& handlers, int id, unsigned notification) {
    Win32DialogControls controls(dialog);
    // The handlers come first; an OK or Cancel they leave alone ends the dialog, and its id, 1 or
    // 2, becomes runModal's result.
    if (handlers.onCommand(controls, id, notification)) return TRUE;
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    auto* handlers = reinterpret_cast<DialogHandlers*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, while the pointer is still null.
    if (!handlers) return FALSE;
    Win32DialogControls controls(dialog);
    switch (message) {
    case WM_INITDIALOG: handlers->onInit(controls); return TRUE;
    case WM_COMMAND: return command(dialog, *handlers, LOWORD(wParam), HIWORD(wParam));
    // Closing the dialog from outside is a cancel, as the dialog manager's own handling makes it.
    case WM_CLOSE: return command(dialog, *handlers, IDCANCEL, 0);
    default: return FALSE;
    }
}

} // namespace

int Win32Dialogs::runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) {
    return static_cast<int>(DialogBoxParamA(instance_, resourceName.c_str(), reinterpret_cast<HWND>(owner), dialogProc,
                                            reinterpret_cast<LPARAM>(&handlers)));
}

} // namespace zemok::win32
