// The window services as a dry run watches them: what the script does to other programs'
// windows (show, move, close, activate) and to its own icon (caption, picture, position).
#pragma once

#include "dry/Recorder.h"
#include "platform/DesktopWindows.h"
#include "platform/Icons.h"

namespace zemok::dry {

// Stands in for the window services of the simulated program. Calls that only ask something go
// straight through; those that change something are forwarded too, and some of them leave an
// effect in the transcript. The wrapper keeps no window state of its own and relies on the
// recorder for what belongs to the program.
class ObservedWindows : public WindowSystem {
  public:
    // The wrapped service is bound once, here. The recorder and that service must both outlive
    // this object, which holds only references.
    explicit ObservedWindows(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.platform().windows) {}

    // The handlers are handed on as they are, so window events reach the program without passing
    // through this wrapper.
    WindowHandle createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) override {
        return inner_.createMainWindow(spec, handlers);
    }
    void setWindowText(WindowHandle window, const std::string& text) override;
    std::string windowText(WindowHandle window) override { return inner_.windowText(window); }
    void showWindow(WindowHandle window, int showCommand) override;
    void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
    Rect windowRect(WindowHandle window) override { return inner_.windowRect(window); }
    bool isEnabled(WindowHandle window) override { return inner_.isEnabled(window); }
    void redrawNow(WindowHandle window) override { inner_.redrawNow(window); }
    bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    int systemMetric(int index) override { return inner_.systemMetric(index); }
    void dragAcceptFiles(WindowHandle window, bool accept) override;
    MenuHandle systemMenu(WindowHandle window) override { return inner_.systemMenu(window); }
    // Deleting or enabling a menu entry leaves no line in the transcript; adding one does.
    void deleteMenuCommand(MenuHandle menu, unsigned id) override { inner_.deleteMenuCommand(menu, id); }
    void appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) override;
    void enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) override {
        inner_.enableMenuItem(menu, id, flags);
    }

  private:
    // Decides whether a call on a window is written. Own dialogs are never written here, the main
    // window only once the script is running, and other windows at any time. The dialog test has
    // to come first: a dialog is not the main window, so the second test alone would let it
    // through.
    bool watched(WindowHandle window) const {
        if (recorder_.isOwnDialog(window)) return false;
        return recorder_.scriptRunning || !recorder_.isMainWindow(window);
    }
    Recorder& recorder_;
    WindowSystem& inner_;
};

// The icons: the script giving its own icon a new picture.
class ObservedIcons : public Icons {
  public:
    explicit ObservedIcons(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.platform().icons) {}
    IconHandle loadProgramIcon(const std::string& name) override { return inner_.loadProgramIcon(name); }
    IconHandle loadStockIcon(int id) override { return inner_.loadStockIcon(id); }
    IconHandle extractIcon(const std::string& file, int index) override { return inner_.extractIcon(file, index); }
    // Loading, extracting and destroying pictures is not written; only giving one to a window is.
    void destroyIcon(IconHandle icon) override { inner_.destroyIcon(icon); }
    void setWindowIcon(WindowHandle window, IconHandle icon) override;

  private:
    Recorder& recorder_;
    Icons& inner_;
};

// Stepping from window to window changes nothing on the desktop, so those calls are forwarded
// without a line. Activating a window and arranging the icons do change it and are written.
class ObservedDesktopWindows : public DesktopWindows {
  public:
    explicit ObservedDesktopWindows(Recorder& recorder)
        : recorder_(recorder), inner_(recorder.process.platform().desktopWindows) {}
    WindowHandle parentOf(WindowHandle window) override { return inner_.parentOf(window); }
    WindowHandle firstAtLevel(WindowHandle window) override { return inner_.firstAtLevel(window); }
    WindowHandle lastAtLevel(WindowHandle window) override { return inner_.lastAtLevel(window); }
    WindowHandle nextAtLevel(WindowHandle window) override { return inner_.nextAtLevel(window); }
    std::string className(WindowHandle window) override { return inner_.className(window); }
    bool isVisible(WindowHandle window) override { return inner_.isVisible(window); }
    void setActiveWindow(WindowHandle window) override;
    void arrangeDesktopIcons() override;

  private:
    Recorder& recorder_;
    DesktopWindows& inner_;
};

} // namespace zemok::dry
