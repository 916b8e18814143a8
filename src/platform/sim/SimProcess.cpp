#include "platform/sim/SimProcess.h"

namespace zemok::sim {

// The message loop and the dialogs are bound to each other before either is used.
SimProcess::SimProcess(SimDesktop& desktop)
    : desktop_(desktop), clock_(desktop, *this), files_(desktop), environment_(desktop),
      windows_(desktop, *this, dialogs_), messages_(desktop, *this, dialogs_), dialogs_(desktop, *this, messages_),
      desktopWindows_(desktop, *this), programs_(desktop, *this), icons_(desktop, *this), dos_(desktop),
      copier_(desktop), network_(desktop), spooler_(desktop, *this), sound_(desktop), keyboard_(desktop),
      logs_(desktop), platform_(parts().assemble()) {
    ++desktop_.runningCopies;
}

PlatformParts SimProcess::parts() {
    PlatformParts parts;
    parts.clock = &clock_;
    parts.profiles = &desktop_.profiles; // the desktop's INI files and atoms, shared by every copy
    parts.atoms = &desktop_.atoms;
    parts.files = &files_;
    parts.environment = &environment_;
    parts.windows = &windows_;
    parts.messages = &messages_;
    parts.dialogs = &dialogs_;
    parts.desktopWindows = &desktopWindows_;
    parts.programs = &programs_;
    parts.icons = &icons_;
    parts.dos = &dos_;
    parts.copier = &copier_;
    parts.network = &network_;
    parts.spooler = &spooler_;
    parts.sound = &sound_;
    parts.keyboard = &keyboard_;
    parts.logs = &logs_;
    return parts;
}

void SimProcess::runMessageLoop() {
    while (!exitCode) {
        if (std::optional<int> quit = messages_.pumpMessages()) {
            exitCode = *quit;
            break;
        }
        messages_.waitMessage();
    }
}

} // namespace zemok::sim
