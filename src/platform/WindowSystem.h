// The program's own main window and the window services it uses on any window: captions,
// showing and placing, posting messages, system metrics, drops and the system menu.
#pragma once

#include "platform/Handles.h"

#include <cstdint>
#include <string>

namespace zemok {

// Handlers of the main window's messages, implemented above the seam (MainWindow).
class MainWindowHandlers {
  public:
    virtual ~MainWindowHandlers() = default;
    virtual bool onQueryOpen() = 0;
    virtual IconHandle onQueryDragIcon() = 0;
    virtual void onDropFile(const std::string& firstFile) = 0;
    virtual bool onSysCommand(unsigned id) = 0; // true when handled
    // The window is closed (WM_CLOSE): the core tears the program down and gives the exit code
    // the program ends with; the backend only ends it, at once.
    virtual int onClose() = 0;
    virtual void onDestroy() = 0; // the window was destroyed by other means
    virtual int exitCode() = 0;   // what the program ends with once the window is gone
};

struct MainWindowSpec {
    std::string className;
    std::string title;
    unsigned style = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    virtual WindowHandle createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) = 0;
    virtual void setWindowText(WindowHandle window, const std::string& text) = 0;
    virtual std::string windowText(WindowHandle window) = 0;
    virtual void showWindow(WindowHandle window, int showCommand) = 0;
    virtual void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                              unsigned flags) = 0;
    virtual Rect windowRect(WindowHandle window) = 0;
    // False while the window is disabled: a modal box or dialog it owns is open.
    virtual bool isEnabled(WindowHandle window) = 0;
    virtual void redrawNow(WindowHandle window) = 0; // invalidate whole with erasing, update at once
    virtual bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    virtual int systemMetric(int index) = 0;
    virtual void dragAcceptFiles(WindowHandle window, bool accept) = 0;
    virtual MenuHandle systemMenu(WindowHandle window) = 0;
    virtual void deleteMenuCommand(MenuHandle menu, unsigned id) = 0;
    // `flags` are the MF_ values of WinApiValues.h, MF_SYSMENU included; the backend passes on
    // only what its system's menus understand.
    virtual void appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) = 0;
    virtual void enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) = 0;
};

} // namespace zemok
