// Modal dialogs of a simulated program: the set-up runs (and may wait, pumping messages, with
// the dialog on screen), then the modal loop takes the user's actions until the dialog ends.
// Messages to a dialog and its controls go through the controls' takeover first and then
// through what the system's controls and dialog manager do with them.
#include "platform/WinApiValues.h"
#include "platform/sim/SimKeyboard.h"
#include "platform/sim/SimMessages.h"
#include "platform/sim/SimText.h"

#include <climits>

namespace zemok::sim {

using namespace zemok::winapi;

namespace {

int lowWord(std::uintptr_t value) { return static_cast<int>(value & 0xFFFFu); }
unsigned highWord(std::uintptr_t value) { return static_cast<unsigned>(value >> 16 & 0xFFFFu); }

// The first line that begins with `ch`, in any letter case; -1 when none does.
int lineStartingWith(const std::vector<std::string>& lines, char ch) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && SimDesktop::fold(lines[i].substr(0, 1)) == SimDesktop::fold(std::string(1, ch)))
            return static_cast<int>(i);
    return -1;
}

// A modal box or dialog disables its owner while it is open, as the system's do; the owner
// is enabled again as the box closes.
class OwnerDisabled {
  public:
    OwnerDisabled(SimDesktop& desktop, WindowHandle owner) : desktop_(desktop), owner_(owner) {
        SimWindow* w = desktop_.window(owner_);
        wasEnabled_ = w && w->enabled;
        if (w) w->enabled = false;
    }
    ~OwnerDisabled() {
        if (SimWindow* w = desktop_.window(owner_)) w->enabled = wasEnabled_;
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

  private:
    SimDesktop& desktop_;
    WindowHandle owner_;
    bool wasEnabled_;
};

} // namespace

int SimDialogs::messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) {
    if (desktop_.faults.fire(SeamCall::messageBox)) return 0; // no box was shown
    state_.boxes.push_back({zeroTerminated(text), zeroTerminated(caption), style, owner, desktop_.nowMs});
    OwnerDisabled disabled(desktop_, owner);
    if (state_.whileBoxOpen) state_.whileBoxOpen(state_.boxes.back());
    loop_.dispatchQueued(); // what reached the program while the box was open
    return 1;               // IDOK
}

int SimDialogs::runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) {
    if (desktop_.faults.fire(SeamCall::runModal)) return -1; // the dialog could not be made
    OwnerDisabled disabled(desktop_, owner);
    state_.dialogs.emplace_back();
    RecordedDialog& record = state_.dialogs.back();
    record.resource = resourceName;
    record.openedAtMs = desktop_.nowMs;
    SimWindow window;
    bool fromTemplate = buildDialog(resourceName, desktop_, record, window);
    record.window = desktop_.addWindow(window);
    state_.openDialogs.push_back({&record, &handlers, false});
    SimDialogControls controls(record, desktop_);
    handlers.onInit(controls);
    if (!record.result) {
        if (SimWindow* w = desktop_.window(record.window); w && fromTemplate) {
            w->visible = true;
            noteDialogShown(record.window);
        }
        runDialogLoop(state_.openDialogs.back());
    }
    state_.openDialogs.pop_back();
    desktop_.removeWindow(record.window);
    return *record.result;
}

void SimDialogs::noteDialogShown(WindowHandle window) {
    for (OpenDialog& open : state_.openDialogs) {
        RecordedDialog& record = *open.record;
        if (record.window != window || record.shownWith) continue;
        record.shownWith.emplace();
        for (const auto& [id, control] : record.controls)
            if (control.visible) record.shownWith->push_back(id);
    }
}

void SimDialogs::pressScriptedButtons(OpenDialog& open) {
    RecordedDialog& record = *open.record;
    SimDialogControls controls(record, desktop_);
    while (!record.result) {
        int button = 1;
        if (!state_.dialogButtons.empty()) button = state_.dialogButtons.front(), state_.dialogButtons.pop_front();
        if (record.enabled.count(button) && !record.enabled[button]) button = 1;
        if (!open.handlers->onCommand(controls, button, BN_CLICKED) && (button == IDOK || button == IDCANCEL))
            controls.endDialog(button);
    }
}

// The dialog manager focuses the first control a user can tab to, and selects an edit field's
// text; a WM_QUIT ends the dialog and goes back into the queue for the program's own loop.
void SimDialogs::runDialogLoop(OpenDialog& open) {
    if (!state_.dialogButtons.empty()) return pressScriptedButtons(open);
    RecordedDialog& record = *open.record;
    SimDialogControls controls(record, desktop_);
    open.managerActive = true;
    for (int id : record.templateOrder) {
        SimControl& c = *record.control(id);
        if (c.tabStop && c.visible && c.enabled) {
            controls.focusItem(id);
            c.textSelected = c.className == "Edit";
            break;
        }
    }
    while (!record.result) {
        if (std::optional<int> quit = loop_.pumpMessages()) {
            state_.queue.push_front({0, WM_QUIT, static_cast<std::uintptr_t>(*quit), 0});
            controls.endDialog(0);
            break;
        }
        if (record.result) break;
        if (loop_.canWake())
            loop_.waitMessage();
        else
            dialogCommand(open, IDOK, BN_CLICKED); // the user accepts: nothing else will happen
    }
}

void SimDialogs::dialogCommand(OpenDialog& open, int id, unsigned notification) {
    SimDialogControls controls(*open.record, desktop_);
    if (!open.handlers->onCommand(controls, id, notification) && (id == IDOK || id == IDCANCEL)) controls.endDialog(id);
}

void SimDialogs::dispatchToDialog(const PostedMessage& message) {
    for (OpenDialog& open : state_.openDialogs) {
        if (open.record->result) continue;
        if (message.window == open.record->window) {
            if (message.message == WM_COMMAND)
                dialogCommand(open, lowWord(message.wParam), highWord(message.wParam));
            else if (message.message == WM_CLOSE)
                dialogCommand(open, IDCANCEL, 0);
            return;
        }
        if (int id = open.record->idOf(message.window)) return dispatchToControl(open, id, message);
    }
}

// TranslateMessage makes a WM_CHAR of a character key before the key is dispatched, whatever
// the control then does with it; the dialog manager takes Enter and Esc before the control.
void SimDialogs::dispatchToControl(OpenDialog& open, int id, const PostedMessage& message) {
    SimControl& c = *open.record->control(id);
    SimDialogControls controls(*open.record, desktop_);
    unsigned key = static_cast<unsigned>(message.wParam);
    bool consumed = false;
    switch (message.message) {
    case WM_KEYDOWN:
        if (open.managerActive && (key == VK_RETURN || key == VK_ESCAPE))
            return dialogCommand(open, key == VK_RETURN ? IDOK : IDCANCEL, BN_CLICKED);
        if (std::optional<char> ch = characterOf(key))
            state_.queue.push_back({message.window, WM_CHAR, static_cast<unsigned char>(*ch), message.lParam});
        consumed = c.subclass && c.subclass->onKeyDown(controls, key, message.lParam);
        break;
    case WM_CHAR: consumed = c.subclass && c.subclass->onCharacter(controls); break;
    case WM_LBUTTONDOWN:
        if (!c.visible || !c.enabled) return;
        consumed = c.subclass && c.subclass->onMouseButton(controls);
        break;
    default: return;
    }
    if (!consumed) controlDefault(open, id, message);
}

// What the system's own controls do with a key, a character or a click they are given.
void SimDialogs::controlDefault(OpenDialog& open, int id, const PostedMessage& message) {
    SimControl& c = *open.record->control(id);
    char ch = static_cast<char>(message.wParam);
    if (message.message == WM_CHAR && c.className == "Edit") {
        c.text = c.textSelected ? std::string(1, ch) : (c.text + ch).substr(0, 255);
        c.textSelected = false;
    } else if (message.message == WM_CHAR && (c.className == "ListBox" || c.className == "ComboBox")) {
        int line = lineStartingWith(c.lines, ch);
        if (line < 0 || line == c.selection) return;
        c.selection = line;
        if (c.className == "ComboBox")
            state_.queue.push_back({open.record->window, WM_COMMAND,
                                    static_cast<std::uintptr_t>(id | CBN_SELCHANGE << 16),
                                    static_cast<std::intptr_t>(c.handle)});
    } else if (message.message == WM_LBUTTONDOWN) {
        SimDialogControls(*open.record, desktop_).focusItem(id);
        if (c.className == "Button")
            state_.queue.push_back({open.record->window, WM_COMMAND, static_cast<std::uintptr_t>(id),
                                    static_cast<std::intptr_t>(c.handle)});
        if (c.className == "ListBox" && !c.lines.empty()) c.selection = 0;
    }
}

} // namespace zemok::sim
