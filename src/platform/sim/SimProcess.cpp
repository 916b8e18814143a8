#include "platform/sim/SimProcess.h"

namespace zemok::sim {

// The message loop and the dialogs are bound to each other before either is used.
SimProcess::SimProcess(SimDesktop& desktop)
    : desktop_(desktop), clock_(desktop, *this), files_(desktop), environment_(desktop),
      windows_(desktop, *this, dialogs_), messages_(desktop, *this, dialogs_), dialogs_(desktop, *this, messages_),
      desktopWindows_(desktop, *this), programs_(desktop, *this), icons_(desktop, *this), dos_(desktop),
      copier_(desktop), network_(desktop), spooler_(desktop, *this), sound_(desktop), keyboard_(desktop),
      logs_(desktop), platform_{
                          clock_,           // clock
                          desktop.profiles, // profiles
                          desktop.atoms,    // atoms
                          files_,           // files
                          environment_,     // environment
                          windows_,         // windows
                          messages_,        // messages
                          dialogs_,         // dialogs
                          desktopWindows_,  // desktop windows
                          programs_,        // programs
                          icons_,           // icons
                          dos_,             // dos
                          copier_,          // copier
                          network_,         // network
                          spooler_,         // spooler
                          sound_,           // sound
                          keyboard_,        // keyboard
                          logs_,            // logs
                      } {
    ++desktop_.runningCopies;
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
