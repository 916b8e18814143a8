// The main window and system menu of a simulated program, on its desktop's windows.
#include "platform/sim/SimWindows.h"

#include "platform/WinApiValues.h"
#include "platform/sim/SimMessages.h"
#include "platform/sim/SimSchedule.h"
#include "platform/sim/SimText.h"

namespace zemok::sim {

using namespace zemok::winapi;

namespace {

// The show commands that activate the window, which brings it to the top.
bool activates(int showCommand) {
    // The commands left out, such as SW_MINIMIZE and SW_SHOWMINNOACTIVE, can change a window's
    // state but leave its place in the stacking order alone.
    return showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMAXIMIZED ||
           showCommand == SW_SHOW || showCommand == SW_RESTORE;
}

} // namespace

WindowHandle SimWindows::createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) {
    // A fired fault returns before anything is stored, so the state keeps its earlier handlers and
    // main window.
    if (desktop_.faults.fire(SeamCall::createMainWindow)) return 0;
    // Only the address is kept, so the handlers must outlive their use through the state.
    state_.mainHandlers = &handlers;
    SimWindow w;
    w.className = spec.className;
    w.caption = spec.title;
    w.iconic = (spec.style & WS_MINIMIZE) != 0;
    // The rectangle holds edges, not sizes: x 10 with width 300 gives a right edge of 310.
    w.rect = {spec.x, spec.y, spec.x + spec.width, spec.y + spec.height};
    // The address of this program's state serves as its owner value, which differs between
    // programs living at the same time.
    w.owner = reinterpret_cast<std::uintptr_t>(&state_);
    state_.mainWindow = desktop_.addWindow(w);
    return state_.mainWindow;
}

void SimWindows::setWindowText(WindowHandle window, const std::string& text) {
    if (SimWindow* w = desktop_.window(window)) w->caption = zeroTerminated(text);
}

std::string SimWindows::windowText(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w ? w->caption : std::string();
}

void SimWindows::showWindow(WindowHandle window, int showCommand) {
    // Recorded before the lookup, so a call for a window that does not exist is kept too.
    state_.showCalls.emplace_back(window, showCommand);
    SimWindow* w = desktop_.window(window);
    if (!w) return;
    // Every command but SW_HIDE makes the window visible, the minimizing ones included.
    w->visible = showCommand != SW_HIDE;
    if (w->visible) dialogs_.noteDialogShown(window);
    if (showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINNOACTIVE)
        w->iconic = true;
    // SW_SHOW is not among these: it shows and raises a minimized window but leaves it minimized.
    if (showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWMAXIMIZED || showCommand == SW_RESTORE) w->iconic = false;
    if (activates(showCommand)) desktop_.raiseWindow(window);
}

void SimWindows::setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                              unsigned flags) {
    SimWindow* w = desktop_.window(window);
    if (!w) return;
    // Other insertAfter values have no effect here, and a window once made topmost is not changed
    // back by this call.
    if (insertAfter == HWND_TOPMOST) w->topmost = true;
    if ((flags & SWP_NOMOVE) == 0) {
        int width = w->rect.width(), height = w->rect.height();
        w->rect = {x, y, x + width, y + height};
    }
    // Sizing comes after moving because it measures from the new corner. A window at {10, 10, 110,
    // 60} given x 50, y 40, cx 200, cy 100 and no flags moves to {50, 40, 150, 90}, then becomes
    // {50, 40, 250, 140}. With SWP_NOMOVE the old corner is the base.
    if ((flags & SWP_NOSIZE) == 0) w->rect.right = w->rect.left + cx, w->rect.bottom = w->rect.top + cy;
    if (flags & SWP_SHOWWINDOW) w->visible = true;
}

Rect SimWindows::windowRect(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w ? w->rect : Rect{};
}

bool SimWindows::isEnabled(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    // A window that does not exist counts as disabled.
    return w && w->enabled;
}

void SimWindows::redrawNow(WindowHandle) {}

bool SimWindows::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (desktop_.faults.fire(SeamCall::postMessage)) return false;
    state_.posted.push_back({window, message, wParam, lParam});
    if (window == state_.mainWindow)
        state_.queue.push_back({window, message, wParam, lParam});
    else
        desktop_.programs.deliver(desktop_, window, message);
    bool exists = desktop_.window(window) != nullptr;
    if (exists && (message == WM_CLOSE || message == WM_QUIT)) closeWhenAsked(desktop_, window);
    return exists;
}

int SimWindows::systemMetric(int index) {
    switch (index) {
    case SM_CXSCREEN: return desktop_.screenWidth;
    case SM_CYSCREEN: return desktop_.screenHeight;
    case SM_CXFULLSCREEN: return desktop_.fullScreenWidth;
    case SM_CYFULLSCREEN: return desktop_.fullScreenHeight;
    default: return 0;
    }
}

void SimWindows::dragAcceptFiles(WindowHandle, bool accept) { state_.acceptsDrops = accept; }

MenuHandle SimWindows::systemMenu(WindowHandle) {
    if (desktop_.faults.fire(SeamCall::systemMenu)) return 0;
    // The handle doubles as the mark that the menu was built. Building it once keeps deleted and
    // appended items as they are when the menu is asked for again.
    if (!state_.mainSystemMenu) {
        state_.mainSystemMenu = 0x7000;
        state_.systemMenuItems = {{0xF120, "Restore"},  {0xF010, "Move"}, {0xF000, "Size"}, {0xF020, "Minimize"},
                                  {0xF030, "Maximize"}, {0, ""},          {0xF060, "Close"}};
    }
    return state_.mainSystemMenu;
}

void SimWindows::deleteMenuCommand(MenuHandle, unsigned id) {
    for (auto it = state_.systemMenuItems.begin(); it != state_.systemMenuItems.end(); ++it)
        if (it->first == id && id != 0) { // a separator (id 0) is no command
            // Erasing invalidates the iterator, so the loop must be left at once; with equal ids
            // only the first item goes.
            state_.systemMenuItems.erase(it);
            state_.menuItemFlags.erase(id); // an item appended again starts enabled
            return;
        }
}

void SimWindows::appendMenu(MenuHandle, unsigned, unsigned id, const std::string& text) {
    // Items go to the end, and an id already in the menu is not refused.
    state_.systemMenuItems.emplace_back(id, text);
}

// As the system's, it changes nothing when the menu has no item with that command.
void SimWindows::enableMenuItem(MenuHandle, unsigned id, unsigned flags) {
    // Storing flags for an absent id would make an item appended later under that id start with
    // them. Flags are kept by id, so items sharing one share its flags.
    for (const auto& item : state_.systemMenuItems)
        if (item.first == id && id != 0) state_.menuItemFlags[id] = flags;
}

} // namespace zemok::sim
