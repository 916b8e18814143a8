/*
 * Asks the system about windows, those of other processes included, and searches them by class,
 * caption or text. Both enumerations fill a vector through one callback, and the searches walk
 * that snapshot in order and give null when nothing fits. A window may close between the snapshot
 * and a query, so className, caption and processId start from zeroed values and then give empty
 * text or 0.
 */
#include "window_facts.h"

#include "commands.h"
#include "text.h"

#include <cstdio>

namespace winprobe {

namespace {

constexpr UINT kTextTimeoutMs = 2000;

BOOL CALLBACK collect(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

bool captionMatches(const std::string& actual, const std::string& wanted) {
    // The star is dropped and the rest compared as a beginning: "Save*" compares 4 characters and
    // takes "Save As". A lone "*" fits every caption. Letter case counts.
    if (!wanted.empty() && wanted.back() == '*')
        return actual.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0;
    return actual == wanted;
}

} // namespace

std::string className(HWND hwnd) {
    char buffer[256] = {};
    GetClassNameA(hwnd, buffer, sizeof buffer);
    return buffer;
}

std::string caption(HWND hwnd) {
    char buffer[1024] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

std::string controlText(HWND hwnd) {
    char buffer[4096] = {};
    DWORD_PTR copied = 0;
    // If the window does not answer in time, its caption serves instead, which does not wait on
    // that program.
    if (!SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                             kTextTimeoutMs, &copied))
        return caption(hwnd);
    return std::string(buffer, copied);
}

DWORD processId(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

std::string handleText(HWND hwnd) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)));
    return buffer;
}

std::string windowRecord(HWND hwnd) {
    bool topmost = (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return record({"window", handleText(hwnd), className(hwnd), caption(hwnd), IsWindowVisible(hwnd) ? "1" : "0",
                   IsIconic(hwnd) ? "1" : "0", std::to_string(processId(hwnd)), topmost ? "1" : "0"});
}

// A live desktop always shows the windows of its window manager (explorer's task bar and DDE
// windows); none at all is a desktop that is gone.
void endIfDesktopGone() {
    if (IsWindow(GetDesktopWindow()) && !topLevelWindows().empty()) return;
    std::fprintf(stderr, "winprobe: the desktop was closed\n");
    // ExitProcess skips the C runtime's own exit steps, so the message is flushed by hand first.
    std::fflush(stderr);
    ExitProcess(kDesktopGone);
}

std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> childWindows(HWND parent) {
    std::vector<HWND> windows;
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND findWindow(const std::string& cls, const std::string& captionPart) {
    for (HWND hwnd : topLevelWindows()) {
        if (!cls.empty() && lowered(className(hwnd)) != lowered(cls)) continue;
        // An empty part is found in every caption, so the class alone then decides.
        if (caption(hwnd).find(captionPart) != std::string::npos) return hwnd;
    }
    return nullptr;
}

HWND findDialog(const std::string& wanted) {
    // #32770 is the system's window class for dialogs.
    for (HWND hwnd : topLevelWindows())
        if (className(hwnd) == "#32770" && IsWindowVisible(hwnd) && captionMatches(caption(hwnd), wanted)) return hwnd;
    return nullptr;
}

HWND findButton(HWND dialog, const std::string& text) {
    // Both sides are stripped and lowered the same way, so "&Yes" and "yes" match.
    const std::string wanted = lowered(withoutAmpersands(text));
    for (HWND child : childWindows(dialog))
        if (lowered(className(child)) == "button" && lowered(withoutAmpersands(controlText(child))) == wanted)
            return child;
    return nullptr;
}

// In a MessageBox the static with id 0xFFFF that is not the icon; in another dialog the first
// static that shows text.
HWND boxTextControl(HWND box) {
    HWND first = nullptr;
    for (HWND child : childWindows(box)) {
        if (lowered(className(child)) != "static") continue;
        // The kind of static is a number in the low style bits, not a set of flags, so it is
        // masked out and compared whole. Icons, bitmaps and plain rectangles or frames are passed
        // over.
        const LONG type = GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
        if (type == SS_ICON || type == SS_BITMAP || (type >= SS_BLACKRECT && type <= SS_WHITEFRAME)) continue;
        if (GetDlgCtrlID(child) == 0xFFFF) return child;
        // Kept as a fallback while the search goes on, since a later static may carry the message
        // box id.
        if (!first) first = child;
    }
    return first;
}

} // namespace winprobe
