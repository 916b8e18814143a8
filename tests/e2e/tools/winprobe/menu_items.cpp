#include "menu_items.h"

#include "text.h"
#include "window_facts.h"

#include <windows.h>

namespace winprobe {

namespace {

constexpr UINT kAnswerMs = 5000;
constexpr WPARAM kMostItems = 64; // a system menu holds far fewer; guards against a loop

// The item's atom, read and deleted; false past the last item or when the window gave no answer.
bool askItem(HWND hwnd, UINT message, WPARAM index, std::string& item) {
    DWORD_PTR atom = 0;
    if (!SendMessageTimeoutA(hwnd, message, index, 0, SMTO_ABORTIFHUNG, kAnswerMs, &atom) || atom == 0) return false;
    char name[256] = "";
    UINT length = GlobalGetAtomNameA(static_cast<ATOM>(atom), name, sizeof name);
    GlobalDeleteAtom(static_cast<ATOM>(atom));
    item.assign(name, length);
    return true;
}

} // namespace

int menuItems(const Args& a, Answer& answer) {
    if (a.size() != 2) return kUsage;
    HWND hwnd = findWindow(a[0], a[1]);
    if (!hwnd) return kNotFound;
    const UINT message = RegisterWindowMessageA("ZemokMenuProbe");
    std::string item;
    WPARAM index = 0;
    for (; index < kMostItems && askItem(hwnd, message, index, item); ++index) {
        std::vector<std::string> fields = {"item"};
        std::size_t from = 0;
        for (int i = 0; i < 2; ++i) {
            std::size_t tab = item.find('\t', from);
            fields.push_back(item.substr(from, tab - from));
            from = tab == std::string::npos ? item.size() : tab + 1;
        }
        fields.push_back(item.substr(from));
        answer.put(record(fields));
    }
    return index > 0 ? kDone : kNotFound;
}

} // namespace winprobe
