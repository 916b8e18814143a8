#include "platform/sim/SimProcess.h"

namespace zemok::sim {

// The message loop and the dialogs are bound to each other before either is used.
SimProcess::SimProcess(SimDesktop& desktop)
    : desktop_(desktop), clock_(desktop, *this), profiles_(desktop.profiles), atoms_(desktop.atoms), files_(desktop),
      environment_(desktop), windows_(desktop, *this, dialogs_), messages_(desktop, *this, dialogs_),
      dialogs_(desktop, *this, messages_), desktopWindows_(desktop, *this), programs_(desktop, *this),
      icons_(desktop, *this), dos_(desktop), copier_(desktop), network_(desktop), spooler_(desktop, *this),
      sound_(desktop), keyboard_(desktop), logs_(desktop), platform_(parts().assemble()) {
    ++desktop_.runningCopies;
}

// Each service is the member named after it; the INI files and the atoms are the desktop's,
// shared by every copy.
PlatformParts SimProcess::parts() {
    PlatformParts parts;
#define ZEMOK_OWN_SERVICE(Type, name) parts.name = &name##_;
    ZEMOK_PLATFORM_SERVICES(ZEMOK_OWN_SERVICE)
#undef ZEMOK_OWN_SERVICE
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
