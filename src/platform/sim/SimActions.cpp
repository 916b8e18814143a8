// What a user or another program does to this program at a scheduled virtual time.
#include "platform/sim/SimProcess.h"

#include "platform/WinApiValues.h"

namespace zemok::sim {

using namespace zemok::winapi;

// A window that does not accept files refuses the drop: nothing reaches it.
void SimProcess::dropFileAt(std::uint64_t atMs, const std::string& file) {
    desktop_.schedule(atMs, [this, file] {
        if (!acceptsDrops) return;
        drops_.push_back(file);
        queue_.push_back({mainWindow, WM_DROPFILES, 0, 0});
    });
}

void SimProcess::quitAt(std::uint64_t atMs, int exitCode) {
    desktop_.schedule(atMs, [this, exitCode] {
        queue_.push_back({0, WM_QUIT, static_cast<std::uintptr_t>(exitCode), 0});
    });
}

void SimProcess::systemCommandAt(std::uint64_t atMs, unsigned command) {
    desktop_.schedule(atMs, [this, command] { queue_.push_back({mainWindow, WM_SYSCOMMAND, command, 0}); });
}

} // namespace zemok::sim
