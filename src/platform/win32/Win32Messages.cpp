#include "platform/win32/Win32Messages.h"

namespace zemok::win32 {

std::optional<int> Win32Messages::pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return std::nullopt;
}

void Win32Messages::waitMessage() { WaitMessage(); }

unsigned Win32Messages::setWakeTimer(unsigned milliseconds) {
    return static_cast<unsigned>(SetTimer(nullptr, 1, milliseconds, nullptr));
}

void Win32Messages::killTimer(unsigned id) { KillTimer(nullptr, id); }

void Win32Messages::exitProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

int Win32Dialogs::messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) {
    return MessageBoxA(reinterpret_cast<HWND>(owner), text.c_str(), caption.c_str(), style);
}

namespace {

class Win32DialogControls : public DialogControls {
  public:
    explicit Win32DialogControls(HWND dialog) : dialog_(dialog) {}
    WindowHandle window() override { return reinterpret_cast<WindowHandle>(dialog_); }
    void setItemText(int id, const std::string& text) override { SetDlgItemTextA(dialog_, id, text.c_str()); }
    void enableItem(int id, bool enable) override { EnableWindow(GetDlgItem(dialog_, id), enable); }
    void showItem(int id, bool show) override { ShowWindow(GetDlgItem(dialog_, id), show ? SW_SHOW : SW_HIDE); }
    void endDialog(int result) override { EndDialog(dialog_, result); }

  private:
    HWND dialog_;
};

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    auto* handlers = reinterpret_cast<DialogHandlers*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (!handlers) return FALSE;
    Win32DialogControls controls(dialog);
    switch (message) {
    case WM_INITDIALOG: handlers->onInit(controls); return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (handlers->onCommand(controls, id)) return TRUE;
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CLOSE: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

} // namespace

int Win32Dialogs::runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) {
    return static_cast<int>(DialogBoxParamA(instance_, resourceName.c_str(), reinterpret_cast<HWND>(owner), dialogProc,
                                            reinterpret_cast<LPARAM>(&handlers)));
}

} // namespace zemok::win32
