/*
 * Looks into another process's dialog and operates its controls, writing what it sees as records.
 * The layout function polls for the dialog and writes its record first, then for each child a
 * control record followed by the contents its class calls for, and the focus last. The handle in
 * the dialog record is what setText and pick take back as text, and dialogItem turns it into a
 * window again. No state is kept between calls, so that handle may be stale and is checked each
 * time.
 */
#include "message_dialog.h"

#include "text.h"
#include "window_facts.h"

namespace winprobe {

namespace {

constexpr UINT kTimeoutMs = 2000;

// Wine does not carry the ANSI list and combo box texts to another process; the wide messages
// it does, and the text is turned into the ANSI code page here.
LRESULT sendWide(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // LB_ERR and CB_ERR are also -1, so a window that gives no answer looks to callers like a
    // control that refused. As an item count, -1 runs the loop in items no times.
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs, &result)) return -1;
    return static_cast<LRESULT>(result);
}

std::string ansi(const std::wstring& text) {
    if (text.empty()) return "";
    int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The items of a list box (LB_...) or combo box (CB_...), read with the wide messages.
std::vector<std::string> items(HWND hwnd, UINT countMessage, UINT lengthMessage, UINT textMessage) {
    std::vector<std::string> out;
    LRESULT count = sendWide(hwnd, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = sendWide(hwnd, lengthMessage, static_cast<WPARAM>(i), 0);
        // One extra unit holds the null that the text message writes: a text of 5 characters needs
        // 6. The resize below cuts the buffer back to the 5 copied, or to nothing when the copy
        // failed.
        std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        LRESULT copied = sendWide(hwnd, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
        out.push_back(ansi(text));
    }
    return out;
}

std::wstring wide(const std::string& text) {
    if (text.empty()) return L"";
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

// The control `id` of the dialog whose handle is `handle` (both in the arguments' text).
HWND dialogItem(const std::string& handle, const std::string& id, HWND& dialog) {
    unsigned long long h = 0, n = 0;
    if (!parseNumber(handle.c_str(), h) || !parseNumber(id.c_str(), n)) return nullptr;
    dialog = reinterpret_cast<HWND>(static_cast<UINT_PTR>(h));
    return IsWindow(dialog) ? GetDlgItem(dialog, static_cast<int>(n)) : nullptr;
}

std::string number(long value) { return std::to_string(value); }

void putControl(HWND dialog, HWND child, Answer& answer) {
    RECT r = {}, client = {};
    GetWindowRect(child, &r);
    // A rectangle is two points, hence the count of 2. With the dialog's client area at screen
    // (100, 50), a control at screen (110, 80) is reported at (10, 30).
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(child, &client);
    char style[16];
    std::snprintf(style, sizeof style, "%lx", static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE)));
    answer.put(record({"control", number(GetDlgCtrlID(child)), className(child), number(r.left), number(r.top),
                       number(r.right), number(r.bottom), number(client.right), number(client.bottom),
                       IsWindowVisible(child) ? "1" : "0", style}));
}

void putContents(HWND child, Answer& answer) {
    const std::string id = number(GetDlgCtrlID(child));
    // Window class names ignore case and the system spells them ListBox, ComboBox and Edit, so
    // they are compared in lower case. A child of another class adds no contents record.
    const std::string cls = lowered(className(child));
    if (cls == "listbox") {
        for (const std::string& line : items(child, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT))
            answer.put(record({"line", id, line}));
        answer.put(record({"listbox", id, number(static_cast<long>(sendWide(child, LB_GETITEMHEIGHT, 0, 0))),
                           number(static_cast<long>(sendWide(child, LB_GETCURSEL, 0, 0))),
                           number(static_cast<long>(sendWide(child, LB_GETTOPINDEX, 0, 0)))}));
    } else if (cls == "combobox") {
        for (const std::string& entry : items(child, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT))
            answer.put(record({"entry", id, entry}));
        RECT dropped = {};
        sendWide(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        answer.put(record({"combobox", id, number(static_cast<long>(sendWide(child, CB_GETITEMHEIGHT, 0, 0))),
                           number(static_cast<long>(sendWide(child, CB_GETCURSEL, 0, 0))), number(dropped.left),
                           number(dropped.top), number(dropped.right), number(dropped.bottom)}));
    } else if (cls == "edit") {
        answer.put(record({"edit", id, controlText(child),
                           number(static_cast<long>(SendMessageA(child, EM_GETPASSWORDCHAR, 0, 0)))}));
    }
}

} // namespace

int layout(const Args& a, Answer& answer) {
    unsigned long long ms = 0;
    if (a.size() != 2 || !parseNumber(a[1].c_str(), ms)) return kUsage;
    // A timeout of 0 still gives one look, since waitFor searches before it checks the time. If
    // the desktop is gone, it ends the process instead of returning.
    HWND dialog = waitFor(static_cast<DWORD>(ms), [&] { return findDialog(a[0]); });
    if (!dialog) return kNotFound;
    RECT r = {};
    GetWindowRect(dialog, &r);
    POINT origin = {0, 0};
    ClientToScreen(dialog, &origin);
    answer.put(record({"dialog", handleText(dialog), number(r.left), number(r.top), number(r.right), number(r.bottom),
                       caption(dialog), number(origin.x), number(origin.y)}));
    // The enumeration goes below direct children, so the edit field inside a combo box gets its
    // own records too.
    for (HWND child : childWindows(dialog)) {
        putControl(dialog, child, answer);
        putContents(child, answer);
    }
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    // GetFocus would tell only of the calling thread, so the dialog's thread is asked. Without
    // cbSize the call fails, and the zeroed struct then gives id 0. A focused window nested inside
    // a control also gives 0, because its parent is not the dialog.
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
    answer.put(record(
        {"focus",
         number(thread.hwndFocus && GetParent(thread.hwndFocus) == dialog ? GetDlgCtrlID(thread.hwndFocus) : 0)}));
    return kDone;
}

int setText(const Args& a, Answer&) {
    HWND dialog = nullptr;
    // Only a wrong number of arguments is a usage error; a handle or id that does not parse ends
    // as kNotFound, and pick treats its index the same way.
    HWND control = a.size() == 3 ? dialogItem(a[0], a[1], dialog) : nullptr;
    if (!control) return a.size() == 3 ? kNotFound : kUsage;
    std::wstring text = wide(a[2]);
    return sendWide(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) == TRUE ? kDone : kNotFound;
}

int pick(const Args& a, Answer&) {
    unsigned long long index = 0;
    HWND dialog = nullptr;
    HWND combo = a.size() == 3 && parseNumber(a[2].c_str(), index) ? dialogItem(a[0], a[1], dialog) : nullptr;
    if (!combo) return a.size() == 3 ? kNotFound : kUsage;
    // CB_SETCURSEL returns the index it selected, or CB_ERR when there is no such entry; on any
    // other value than the index the dialog is not told.
    if (sendWide(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0) != static_cast<LRESULT>(index)) return kNotFound;
    // CB_SETCURSEL raises no CBN_SELCHANGE by itself. Posting it means the probe does not wait for
    // the dialog's handler, which may open a modal box.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    return kDone;
}

// GetTabbedTextExtent of the text on a screen device context with that stock font selected.
int textExtent(const Args& a, Answer& answer) {
    unsigned long long font = 0;
    if (a.size() != 2 || !parseNumber(a[0].c_str(), font)) return kUsage;
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, GetStockObject(static_cast<int>(font)));
    DWORD extent = GetTabbedTextExtentA(dc, a[1].c_str(), static_cast<int>(a[1].size()), 0, nullptr);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    answer.put(record({"extent", std::to_string(LOWORD(extent)), std::to_string(HIWORD(extent))}));
    return kDone;
}

} // namespace winprobe
