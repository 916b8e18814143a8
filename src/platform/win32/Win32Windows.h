// Win32 backend: the main window (its class and window procedure), other windows, menus.
#pragma once

#include "platform/WindowSystem.h"

#include <windows.h>

namespace zemok::win32 {

// A message the main window answers itself, outside the interpreter: the test build's menu
// probe. The shipped program has none (message 0).
struct ExtraWindowMessage {
    UINT message = 0;
    LRESULT (*answer)(HWND window, WPARAM wParam) = nullptr;
};

class Win32Windows : public WindowSystem {
  public:
    explicit Win32Windows(HINSTANCE instance, ExtraWindowMessage extra = {}) : instance_(instance), extra_(extra) {}

    WindowHandle createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) override;
    void setWindowText(WindowHandle window, const std::string& text) override;
    std::string windowText(WindowHandle window) override;
    void showWindow(WindowHandle window, int showCommand) override;
    void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
    Rect windowRect(WindowHandle window) override;
    bool isEnabled(WindowHandle window) override;
    void redrawNow(WindowHandle window) override;
    bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    int systemMetric(int index) override;
    void dragAcceptFiles(WindowHandle window, bool accept) override;
    MenuHandle systemMenu(WindowHandle window) override;
    void deleteMenuCommand(MenuHandle menu, unsigned id) override;
    void appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) override;
    void enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) override;

  private:
    HINSTANCE instance_;
    ExtraWindowMessage extra_; // the main window holds its address in its extra bytes
};

inline HWND toHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle fromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

} // namespace zemok::win32
