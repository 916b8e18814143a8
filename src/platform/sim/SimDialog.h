// A dialog of a simulated program as the user sees it: its window on the desktop, its controls
// with their places, texts, lines and focus, and what its set-up did. The dialog templates the
// simulated desktop knows are laid out in pixels by its base units (8 x 16: two pixels a
// dialog unit each way); a dialog it does not know gets a plain window and controls made as
// they are first named.
#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimDesktop.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zemok::sim {

struct SimControl {
    std::string className; // "Edit", "Button", "ListBox", "ComboBox", "Static"
    WindowHandle handle = 0;
    Rect rect; // in the dialog's client coordinates
    bool visible = true, enabled = true;
    bool border = false, verticalScroll = false, sorted = false, tabStop = false;
    std::string text;
    std::vector<std::string> lines; // a list box's lines, a combo box's entries
    int selection = -1;
    int font = 0; // the stock font it was given; 0: the dialog's own, the system font
    char passwordChar = 0;
    bool caretHidden = false;
    bool textSelected = false; // an edit field focused by the dialog manager: typing replaces it
    ControlHandlers* subclass = nullptr;
};

struct RecordedDialog {
    std::string resource;
    std::map<int, std::string> texts; // each control's last setItemText
    std::map<int, bool> enabled, shown;
    std::optional<int> result;

    WindowHandle window = 0;
    std::map<int, SimControl> controls;
    std::vector<int> templateOrder; // the controls' ids in template order, the tab order
    int focus = 0;                  // the control with the focus; 0: none
    std::uint64_t openedAtMs = 0;
    // The controls on screen when the dialog first appeared; none before it has.
    std::optional<std::vector<int>> shownWith;
    // The dialog when it ended: its caption, window rectangle and whether it was on screen.
    std::string caption;
    Rect rect;
    bool visible = false;
    std::uint64_t endedAtMs = 0;

    SimControl* control(int id);
    int idOf(WindowHandle control) const; // 0: not one of its controls
};

// Lays out the dialog from the named template; false when the desktop knows no such template.
bool buildDialog(const std::string& resource, SimDesktop& desktop, RecordedDialog& dialog, SimWindow& window);

// Width and height of `text` in the stock font, tabs eight average characters apart.
Extent textExtentOf(const SimDesktop& desktop, int stockFont, const std::string& text);
// A control's client area: its border off, and a list box's scroll bar while its lines do not fit.
Extent clientSizeOf(const SimDesktop& desktop, const SimControl& control);

constexpr int simScrollBarWidth = 16;

// The controls of an open simulated dialog, as the dialog's handlers reach them.
class SimDialogControls : public DialogControls {
  public:
    SimDialogControls(RecordedDialog& dialog, SimDesktop& desktop) : dialog_(dialog), desktop_(desktop) {}

    WindowHandle window() override { return dialog_.window; }
    void setItemText(int id, const std::string& text) override;
    std::string itemText(int id) override;
    void enableItem(int id, bool enable) override;
    void showItem(int id, bool show) override;
    void focusItem(int id) override;
    void endDialog(int result) override;
    Rect itemRect(int id) override;
    Extent itemClientSize(int id) override;
    void moveItem(int id, int left, int top) override;
    void setItemRect(int id, const Rect& rect) override;
    void moveDialog(const Rect& rect) override;
    void setItemFont(int id, int stockFont) override;
    Extent tabbedTextExtent(int id, int stockFont, const std::string& text) override;
    void addListLine(int id, const std::string& text) override;
    int listCount(int id) override;
    void clearListSelection(int id) override;
    void addComboEntry(int id, const std::string& text) override;
    std::string comboSelection(int id, std::size_t longest) override;
    void setPasswordChar(int id, char shown) override;
    void hideCaret(int id) override;
    void subclassItem(int id, ControlHandlers& handlers) override;

  private:
    SimControl& item(int id); // made as a static text when the dialog has no such control

    RecordedDialog& dialog_;
    SimDesktop& desktop_;
};

} // namespace zemok::sim
