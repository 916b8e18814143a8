// Win32 backend: the controls of an open dialog, reached through the dialog's window handle,
// and the subclassing that hands a control's input to the handlers above the seam.
#pragma once

#include "platform/Platform.h"

#include <windows.h>

namespace zemok::win32 {

// Wraps a dialog's handle without owning it: destroying the object leaves the dialog open. It is
// cheap enough to build for a single message, as the subclass procedure does with the control's
// parent.
class Win32DialogControls : public DialogControls {
  public:
    explicit Win32DialogControls(HWND dialog) : dialog_(dialog) {}

    WindowHandle window() override { return reinterpret_cast<WindowHandle>(dialog_); }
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
    // The handlers are kept by address until the control is destroyed, so they must live that
    // long. A second call for the same control changes nothing, and the first handlers stay.
    void subclassItem(int id, ControlHandlers& handlers) override; // in Win32ControlSubclass.cpp

  private:
    // Looked up anew at each use, so no control handle is stored that could go stale. An id the
    // dialog doesn't have gives null.
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    LRESULT send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
        return SendDlgItemMessageA(dialog_, id, message, wParam, lParam);
    }

    HWND dialog_;
};

} // namespace zemok::win32
