// The message loop of a simulated program: its queue, its timers, and the main window's
// messages handed to the core's handlers.
#include "platform/sim/SimMessages.h"

#include "platform/WinApiValues.h"

#include <cstdio>
#include <cstdlib>

namespace zemok::sim {

using namespace zemok::winapi;

void SimMessageLoop::dispatch(const PostedMessage& message) {
    if (message.window != state_.mainWindow) {
        dialogs_.dispatchToDialog(message);
        return;
    }
    if (!state_.mainHandlers) return;
    if (message.message == WM_CLOSE) {
        int exitCode = state_.mainHandlers->onClose();
        desktop_.removeWindow(state_.mainWindow);
        state_.mainHandlers = nullptr;
        // The program's loop takes this and ends, as the Win32 backend's ends the process.
        state_.queue.push_back({0, WM_QUIT, static_cast<std::uintptr_t>(static_cast<unsigned>(exitCode)), 0});
    } else if (message.message == WM_SYSCOMMAND) {
        unsigned command = static_cast<unsigned>(message.wParam);
        // The default handling of Close sends WM_CLOSE, as the system's does.
        if (!state_.mainHandlers->onSysCommand(command) && command == SC_CLOSE)
            dispatch({state_.mainWindow, WM_CLOSE, 0, 0});
    } else if (message.message == WM_DROPFILES && !state_.drops.empty()) {
        std::string file = state_.drops.front();
        state_.drops.pop_front();
        state_.mainHandlers->onDropFile(file);
    }
}

// A program is never infinitely fast: by default each pass over the queue costs it a
// millisecond, so a wait that polls without sleeping still sees time pass.
std::optional<int> SimMessageLoop::pumpMessages() {
    ++state_.queuePasses;
    // With passes that cost nothing, a program that never sleeps would stop the clock for ever.
    spinningPasses_ = desktop_.nowMs == lastPassMs_ ? spinningPasses_ + 1 : 0;
    lastPassMs_ = desktop_.nowMs;
    if (spinningPasses_ > 100000) {
        std::fprintf(stderr, "simulated program polls its queue without sleeping\n");
        std::abort();
    }
    desktop_.advanceTo(desktop_.nowMs + state_.passCostMs);
    while (!state_.queue.empty()) {
        PostedMessage message = state_.queue.front();
        state_.queue.pop_front();
        if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
        dispatch(message);
    }
    return std::nullopt;
}

// Sleeps until a message reaches this program's queue or one of its timers is due; the clock
// moves on through the scheduled actions meanwhile. What other programs do (a window opening
// elsewhere) does not wake it.
void SimMessageLoop::waitMessage() {
    while (state_.queue.empty()) {
        std::uint64_t next = desktop_.nextScheduledMs();
        for (const auto& timer : state_.timers)
            next = std::min(next, timer.second.due);
        if (next == UINT64_MAX) {
            // Nothing can ever wake this wait: a program would hang here. Fail loudly instead.
            if (++stalls_ > 1000) {
                std::fprintf(stderr, "simulated program waits with nothing to wake it\n");
                std::abort();
            }
            return;
        }
        desktop_.advanceTo(next);
        for (auto& timer : state_.timers)
            if (timer.second.due <= desktop_.nowMs) {
                timer.second.due = desktop_.nowMs + timer.second.period;
                state_.queue.push_back({0, WM_TIMER, timer.first, 0});
            }
    }
}

unsigned SimMessageLoop::setWakeTimer(unsigned milliseconds) {
    if (desktop_.faults.fire(SeamCall::setWakeTimer)) return 0;
    state_.wakeTimerPeriods.push_back(milliseconds);
    unsigned id = state_.nextTimer++;
    state_.timers[id] = {milliseconds, desktop_.nowMs + milliseconds};
    return id;
}

void SimMessageLoop::dispatchQueued() {
    while (!state_.queue.empty() && state_.queue.front().message != WM_QUIT) {
        PostedMessage message = state_.queue.front();
        state_.queue.pop_front();
        dispatch(message);
    }
}

bool SimMessageLoop::canWake() const {
    return !state_.queue.empty() || !state_.timers.empty() || desktop_.nextScheduledMs() != UINT64_MAX;
}

void SimMessageLoop::killTimer(unsigned id) { state_.timers.erase(id); }

void SimMessageLoop::exitProgram(int code) {
    if (!state_.exitCode) state_.exitCode = code;
}

} // namespace zemok::sim
