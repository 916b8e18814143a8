// Message boxes and modal dialogs made from the program's dialog resources.
#pragma once

#include "platform/ControlHandlers.h"
#include "platform/Handles.h"

#include <cstddef>
#include <string>

namespace zemok {

// The controls of an open dialog, as its set-up and command handlers see them. A control's
// rectangle is in the dialog's client coordinates; the dialog's own is in screen coordinates.
class DialogControls {
  public:
    virtual ~DialogControls() = default;
    virtual WindowHandle window() = 0;
    virtual void setItemText(int id, const std::string& text) = 0;
    virtual std::string itemText(int id) = 0; // at most 255 characters
    virtual void enableItem(int id, bool enable) = 0;
    virtual void showItem(int id, bool show) = 0;
    virtual void focusItem(int id) = 0;
    virtual void endDialog(int result) = 0;

    // Layout; nothing is repainted. A move keeps the control's size: a combo box's rectangle
    // covers only its closed part, and sizing it by that would leave no room for its list.
    virtual Rect itemRect(int id) = 0;
    virtual Extent itemClientSize(int id) = 0;
    virtual void moveItem(int id, int left, int top) = 0;
    virtual void setItemRect(int id, const Rect& rect) = 0;
    virtual void moveDialog(const Rect& rect) = 0;

    // The stock font `stockFont` (GetStockObject) as the control's font, without redrawing.
    virtual void setItemFont(int id, int stockFont) = 0;
    // GetTabbedTextExtent of `text` on the control's device context with `stockFont` selected
    // and no tab stops given (tabs eight average characters apart).
    virtual Extent tabbedTextExtent(int id, int stockFont, const std::string& text) = 0;

    // List boxes and combo boxes; a sorted combo box places each entry itself.
    virtual void addListLine(int id, const std::string& text) = 0;
    virtual int listCount(int id) = 0;
    virtual void clearListSelection(int id) = 0;
    virtual void addComboEntry(int id, const std::string& text) = 0;
    virtual std::string comboSelection(int id, std::size_t longest) = 0; // empty when none

    virtual void setPasswordChar(int id, char shown) = 0; // EM_SETPASSWORDCHAR of an edit field
    virtual void hideCaret(int id) = 0;
    // From now on the control's keys, clicks and focus go to `handlers` first; they must live
    // as long as the dialog.
    virtual void subclassItem(int id, ControlHandlers& handlers) = 0;
};

// Handlers of a modal dialog made from a dialog resource, implemented above the seam.
class DialogHandlers {
  public:
    virtual ~DialogHandlers() = default;
    virtual void onInit(DialogControls& controls) = 0;
    // A command from a control (`notification` 0 for a button click) or IDCANCEL when the
    // dialog is closed; false: the default handling, which ends the dialog for IDOK and IDCANCEL.
    virtual bool onCommand(DialogControls& controls, int id, unsigned notification) = 0;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) = 0;
    virtual int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) = 0;
};

} // namespace zemok
