// The windows of a simulated program: its main window and system menu (SimWindows.cpp), and the
// desktop's top-level windows as it walks them (SimDesktopWindows.cpp).
#pragma once

#include "platform/DesktopWindows.h"
#include "platform/WindowSystem.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcessState.h"

namespace zemok::sim {

// A forward declaration is enough here, since the header only holds a reference to it; code that
// calls into it needs the full definition.
class SimDialogs;

// The three references are the only members, so anything that must last between calls, such as a
// window's text or its menu entries, has to live in the objects they refer to.
class SimWindows : public WindowSystem {
  public:
    // Only binds the references and calls nothing on them. The caller keeps ownership, and all
    // three objects must outlive this one.
    SimWindows(SimDesktop& desktop, SimProcessState& state, SimDialogs& dialogs)
        : desktop_(desktop), state_(state), dialogs_(dialogs) {}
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
    // As reference members these can't be bound again, so an instance stays with one simulated
    // desktop and process for life and can't be assigned to.
    SimDesktop& desktop_;
    SimProcessState& state_;
    SimDialogs& dialogs_;
};

// Has no member for the position of a walk: the caller carries it, passing the window it got last
// to nextAtLevel to go on.
class SimDesktopWindows : public DesktopWindows {
  public:
    // Built on the same desktop and process state as SimWindows, a change one class makes there is
    // seen by the other.
    SimDesktopWindows(SimDesktop& desktop, SimProcessState& state) : desktop_(desktop), state_(state) {}
    WindowHandle parentOf(WindowHandle window) override;
    WindowHandle firstAtLevel(WindowHandle window) override;
    WindowHandle lastAtLevel(WindowHandle window) override;
    WindowHandle nextAtLevel(WindowHandle window) override;
    std::string className(WindowHandle window) override;
    bool isVisible(WindowHandle window) override;
    void setActiveWindow(WindowHandle window) override;
    void arrangeDesktopIcons() override;

  private:
    SimDesktop& desktop_;
    SimProcessState& state_;
};

} // namespace zemok::sim
