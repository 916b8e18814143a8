// What the observing wrappers of the platform share: the simulated program they forward to, its
// desktop, and the transcript they write the effects into.
#pragma once

#include "dry/Transcript.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"

#include <string>

namespace zemok::dry {

struct Recorder {
    sim::SimDesktop& desktop;
    sim::SimProcess& process;
    Transcript& transcript;
    bool scriptRunning = false; // the first line has begun: the program's own window is watched from now on

    void effect(const std::string& text) { transcript.effect(desktop.nowMs, text); }
    // An effect that took place earlier than it was seen (a print job leaving its queue).
    void effectAt(std::uint64_t atMs, const std::string& text) { transcript.effect(atMs, text); }
    bool isMainWindow(WindowHandle window) const { return window != 0 && window == process.mainWindow; }
    // A dialog of the program's own (the message dialog, the About box): written as one effect
    // when it closes, not as a window of its own.
    bool isOwnDialog(WindowHandle window) const {
        for (const sim::RecordedDialog& dialog : process.dialogs)
            if (window != 0 && dialog.window == window) return true;
        return false;
    }
    // "window "Caption"", or the handle of a window that is gone.
    std::string windowName(WindowHandle window);
    // The full, upper-case name a script's name stands for on the desktop.
    std::string fullName(const std::string& name) const { return desktop.resolve(name); }
};

// "normal (1)" for a ShowWindow command.
std::string showName(int showCommand);

} // namespace zemok::dry
