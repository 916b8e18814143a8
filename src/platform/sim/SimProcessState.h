// The state of one simulated running copy of the program, shared by the objects that provide its
// services (SimWindows, SimMessageLoop, SimDialogs ...): what the user saw and what the program
// did, which a test reads, and the program's own working state (its queue, timers, open dialogs).
#pragma once

#include "platform/ControlHandlers.h"
#include "platform/Dialogs.h"
#include "platform/Handles.h"
#include "platform/Spooler.h"
#include "platform/WindowSystem.h"
#include "platform/sim/SimDialog.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zemok::sim {

struct RecordedBox {
    std::string text, caption;
    unsigned style = 0;
    WindowHandle owner = 0;
    std::uint64_t atMs = 0; // virtual time when it was shown
};

struct PostedMessage {
    WindowHandle window;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

struct ShellCall {
    std::string operation, file, parameters, directory;
    int showCommand;
    std::uint64_t atMs; // virtual time of the start
};

// A dialog open now: its record, the core's handlers, and whether its modal loop runs (then
// Enter and Esc press OK and Cancel).
struct OpenDialog {
    RecordedDialog* record;
    DialogHandlers* handlers;
    bool managerActive;
};

struct SimProcessState {
    // What the user saw and what the program did.
    std::vector<RecordedBox> boxes;
    std::deque<RecordedDialog> dialogs; // in the order they opened; each stays where it is
    std::vector<PostedMessage> posted;
    std::vector<ShellCall> shellCalls;
    std::optional<int> exitCode; // set when the program has ended
    WindowHandle mainWindow = 0;
    MenuHandle mainSystemMenu = 0;
    std::vector<std::pair<unsigned, std::string>> systemMenuItems; // (id, text) in menu order
    std::map<unsigned, unsigned> menuItemFlags; // EnableMenuItem per id, while the item is in the menu
    bool acceptsDrops = false;
    std::vector<std::pair<WindowHandle, int>> showCalls; // every ShowWindow, in order
    std::vector<WindowHandle> activations;               // every SetActiveWindow, in order
    int iconArrangements = 0;
    std::vector<SpoolJob> releasedJobs;
    std::vector<ProcessHandle> releasedProcesses;
    bool acceptRestart = false;             // false: the system refuses to restart
    std::vector<IconHandle> extractedIcons; // every icon taken from a file, in order
    std::vector<IconHandle> liveIcons;      // the icons taken from files and not yet destroyed
    IconHandle shownIcon = 0;               // the icon the main window was last given
    // Calls a real system would refuse or be harmed by (destroying a shared icon ...), each
    // described in one line, in order. A test expects none.
    std::vector<std::string> contractViolations;

    // How the program waits: every wake-up timer it started (its period) and every pass it made
    // over its queue. A pass costs passCostMs of virtual time; 0 makes a program infinitely
    // fast, as a real one nearly is between a timer's firing and its next look at the clock.
    std::vector<unsigned> wakeTimerPeriods;
    std::uint64_t queuePasses = 0;
    std::uint64_t passCostMs = 1;
    // A program that works without waiting: each read of the tick count finds this much more
    // time passed (0: time moves only while the program waits).
    std::uint64_t busyMsPerTickRead = 0;
    std::uint64_t busyLimitMs = 600000;

    // Runs while a message box is open (before it is answered), as other programs run while
    // this one waits for the user; a test starts another copy here.
    std::function<void(const RecordedBox&)> whileBoxOpen;
    // Scripted answers: the button pressed in each dialog. Without them a dialog runs its
    // modal loop, taking the user's scheduled actions, and the button with id 1 is pressed once
    // nothing more can happen.
    std::deque<int> dialogButtons;

    // The program's working state, kept by its services.
    struct Timer {
        unsigned period;
        std::uint64_t due;
    };
    MainWindowHandlers* mainHandlers = nullptr; // the core's handlers of the main window, while it exists
    std::deque<PostedMessage> queue;
    std::map<unsigned, Timer> timers;
    unsigned nextTimer = 1;
    std::deque<std::string> drops;       // files of the WM_DROPFILES in the queue
    std::vector<OpenDialog> openDialogs; // innermost last
    OpenDialog* topDialog() { return openDialogs.empty() ? nullptr : &openDialogs.back(); }
};

} // namespace zemok::sim
