/*
 * Carries out operations on a dialog's controls by turning each id into a window handle or a
 * message to that control. Positions are read and set in the dialog's client coordinates, so a
 * rectangle from itemRect can be changed and handed back to moveItem or setItemRect. The moving
 * calls don't repaint, which leaves the caller to redraw once the layout is done.
 */
#include "platform/win32/Win32DialogControls.h"

namespace zemok::win32 {

void Win32DialogControls::setItemText(int id, const std::string& text) { SetDlgItemTextA(dialog_, id, text.c_str()); }

// Text beyond 255 characters is cut off, as the buffer also holds the terminating null.
std::string Win32DialogControls::itemText(int id) {
    char buffer[256];
    UINT n = GetDlgItemTextA(dialog_, id, buffer, sizeof buffer);
    return std::string(buffer, n);
}

void Win32DialogControls::enableItem(int id, bool enable) { EnableWindow(item(id), enable); }

void Win32DialogControls::showItem(int id, bool show) { ShowWindow(item(id), show ? SW_SHOW : SW_HIDE); }

void Win32DialogControls::focusItem(int id) { SetFocus(item(id)); }

void Win32DialogControls::endDialog(int result) { EndDialog(dialog_, result); }

Rect Win32DialogControls::itemRect(int id) {
    RECT r = {};
    GetWindowRect(item(id), &r);
    // The rectangle is converted from screen to dialog coordinates as two points. With the client
    // area's origin at (100, 50), a corner at (110, 70) becomes (10, 20).
    MapWindowPoints(HWND_DESKTOP, dialog_, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

Extent Win32DialogControls::itemClientSize(int id) {
    RECT r = {};
    GetClientRect(item(id), &r);
    return {r.right - r.left, r.bottom - r.top};
}

void Win32DialogControls::moveItem(int id, int left, int top) {
    SetWindowPos(item(id), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void Win32DialogControls::setItemRect(int id, const Rect& r) {
    MoveWindow(item(id), r.left, r.top, r.width(), r.height(), FALSE);
}

void Win32DialogControls::moveDialog(const Rect& r) {
    MoveWindow(dialog_, r.left, r.top, r.width(), r.height(), FALSE);
}

// Stock fonts belong to the system, so nothing has to be deleted later. The final FALSE keeps the
// control from redrawing at once.
void Win32DialogControls::setItemFont(int id, int stockFont) {
    send(id, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(stockFont)), FALSE);
}

Extent Win32DialogControls::tabbedTextExtent(int id, int stockFont, const std::string& text) {
    HWND control = item(id);
    HDC dc = GetDC(control);
    if (!dc) return {};
    // A fresh device context doesn't carry the control's font, so the font to measure with is
    // selected first and the earlier one put back before the release.
    HGDIOBJ previous = SelectObject(dc, GetStockObject(stockFont));
    // With no tab stops given, tabs expand to the default stops of eight average character widths.
    // The result packs the width in the low word and the height in the high word.
    DWORD extent = GetTabbedTextExtentA(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {LOWORD(extent), HIWORD(extent)};
}

void Win32DialogControls::addListLine(int id, const std::string& text) {
    send(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int Win32DialogControls::listCount(int id) {
    LRESULT n = send(id, LB_GETCOUNT, 0, 0);
    return n == LB_ERR ? 0 : static_cast<int>(n);
}

// An index of -1 takes the selection away; the list box then answers LB_ERR even on success, so
// the result isn't checked.
void Win32DialogControls::clearListSelection(int id) { send(id, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); }

void Win32DialogControls::addComboEntry(int id, const std::string& text) {
    send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Gives an empty string when nothing is selected. "Printer" has length 7, so 8 bytes are set aside
// for the text and its null, the string is cut back to 7, and a longest of 5 returns "Print".
std::string Win32DialogControls::comboSelection(int id, std::size_t longest) {
    LRESULT index = send(id, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return "";
    LRESULT length = send(id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR || length < 0) return "";
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    length = send(id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    if (length == CB_ERR || length < 0) return "";
    text.resize(static_cast<std::size_t>(length));
    return text.substr(0, longest);
}

void Win32DialogControls::setPasswordChar(int id, char shown) {
    // The cast to unsigned keeps a character above 127 from being sign-extended: 0x95 goes out as
    // 0x95, not as a value with all its upper bits set.
    send(id, EM_SETPASSWORDCHAR, static_cast<unsigned char>(shown), 0);
}

void Win32DialogControls::hideCaret(int id) { HideCaret(item(id)); }

} // namespace zemok::win32
