// What a user or another program does to this program at a scheduled virtual time.
#include "platform/sim/SimProcess.h"

#include "platform/WinApiValues.h"
#include "platform/sim/SimKeyboard.h"

namespace zemok::sim {

using namespace zemok::winapi;

// A window that does not accept files refuses the drop: nothing reaches it.
void SimProcess::dropFileAt(std::uint64_t atMs, const std::string& file) {
    desktop_.schedule(atMs, [this, file] {
        if (!acceptsDrops) return;
        drops.push_back(file);
        queue.push_back({mainWindow, WM_DROPFILES, 0, 0});
    });
}

void SimProcess::quitAt(std::uint64_t atMs, int exitCode) {
    desktop_.schedule(atMs, [this, exitCode] {
        queue.push_back({0, WM_QUIT, static_cast<std::uintptr_t>(exitCode), 0});
    });
}

void SimProcess::systemCommandAt(std::uint64_t atMs, unsigned command) {
    desktop_.schedule(atMs, [this, command] { queue.push_back({mainWindow, WM_SYSCOMMAND, command, 0}); });
}

// A key goes to the control that has the focus when it is pressed.
void SimProcess::keyAt(std::uint64_t atMs, unsigned virtualKey) {
    desktop_.schedule(atMs, [this, virtualKey] {
        OpenDialog* open = topDialog();
        SimControl* focused = open ? open->record->control(open->record->focus) : nullptr;
        if (focused) queue.push_back({focused->handle, WM_KEYDOWN, virtualKey, keyDataOf(virtualKey)});
    });
}

void SimProcess::typeAt(std::uint64_t atMs, const std::string& text) {
    desktop_.schedule(atMs, [this, text] {
        OpenDialog* open = topDialog();
        SimControl* focused = open ? open->record->control(open->record->focus) : nullptr;
        if (!focused) return;
        for (char ch : text)
            queue.push_back({focused->handle, WM_CHAR, static_cast<unsigned char>(ch), 1});
    });
}

void SimProcess::clickAt(std::uint64_t atMs, int controlId) {
    desktop_.schedule(atMs, [this, controlId] {
        OpenDialog* open = topDialog();
        SimControl* c = open ? open->record->control(controlId) : nullptr;
        if (c) queue.push_back({c->handle, WM_LBUTTONDOWN, 1, 0});
    });
}

// The drop-down list selects the entry and tells the dialog, as a pick with the mouse does.
void SimProcess::pickAt(std::uint64_t atMs, int controlId, const std::string& entryStart) {
    desktop_.schedule(atMs, [this, controlId, entryStart] {
        OpenDialog* open = topDialog();
        SimControl* c = open ? open->record->control(controlId) : nullptr;
        if (!c || !c->visible) return;
        for (std::size_t i = 0; i < c->lines.size(); ++i)
            if (c->lines[i].compare(0, entryStart.size(), entryStart) == 0) {
                c->selection = static_cast<int>(i);
                queue.push_back({open->record->window, WM_COMMAND,
                                 static_cast<std::uintptr_t>(controlId) | CBN_SELCHANGE << 16,
                                 static_cast<std::intptr_t>(c->handle)});
                return;
            }
    });
}

} // namespace zemok::sim
