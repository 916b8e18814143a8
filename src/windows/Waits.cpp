#include "windows/Waits.h"

#include "base/MessagePump.h"
#include "windows/WindowLookup.h"

#include <cstdlib>

namespace zemok {

namespace {

constexpr unsigned windowWaitPeriodMs = 700;
constexpr std::int32_t longestWakeUpSeconds = 65;
// A negative WAIT has no time limit; it sleeps and looks at its end a second apart.
constexpr std::int64_t openEndedWakeUpMs = 1000;

// The absolute value of the signed 32-bit difference, so a tick count that wraps still counts.
std::int64_t elapsedMs(Interpreter& interpreter, std::uint32_t startTick) {
    auto difference = static_cast<std::int32_t>(interpreter.platform.clock.tickCount() - startTick);
    return std::llabs(static_cast<long long>(difference));
}

// The first sleep of WAIT n: the documented wake-up period; for WAIT 1, which has none, the
// second; none for WAIT 0, which any message wakes.
std::int64_t firstWakeUpMs(std::int32_t seconds) {
    if (seconds < 0) return openEndedWakeUpMs;
    if (seconds == 1) return 1000;
    return static_cast<std::int64_t>(wakeUpPeriodSeconds(seconds)) * 1000;
}

} // namespace

// A longer wait wakes less often: one more than n, halved until it is 65 s or less.
unsigned wakeUpPeriodSeconds(std::int32_t seconds) {
    if (seconds <= 1) return 0;
    std::int64_t period = seconds;
    if (period > longestWakeUpSeconds) {
        ++period;
        while (period > longestWakeUpSeconds)
            period /= 2;
    }
    return static_cast<unsigned>(period);
}

// A wake-up that finds the time not yet passed sleeps only for what remains: the timer fires at
// exactly n seconds, the wait ends only past them, and the next full period would come far too
// late.
void waitSeconds(Interpreter& interpreter, std::int32_t seconds) {
    InterpreterState& state = interpreter.state;
    state.waitAborted = false;
    std::uint32_t startTick = interpreter.platform.clock.tickCount();
    std::int64_t periodMs = firstWakeUpMs(seconds);
    if (periodMs > 0) startWakeTimer(interpreter, static_cast<unsigned>(periodMs));
    const std::int64_t limitMs = static_cast<std::int64_t>(seconds) * 1000;
    while (!state.waitAborted) {
        if (state.timerId != 0 || seconds == 0) interpreter.platform.messages.waitMessage();
        if (!pumpMessages(interpreter)) return;
        if (seconds <= 0) continue;
        std::int64_t remainingMs = limitMs - elapsedMs(interpreter, startTick);
        if (remainingMs < 0) {
            state.waitAborted = true;
        } else if (remainingMs < periodMs) {
            periodMs = remainingMs > 0 ? remainingMs : 1; // at the limit itself, the next tick
            startWakeTimer(interpreter, static_cast<unsigned>(periodMs));
        }
    }
    killWakeTimer(interpreter);
}

// Only a drop (or a WM_QUIT) ends this wait; closing the window ends the program through the
// WM_QUIT its destruction posts.
void waitForDrop(Interpreter& interpreter) {
    InterpreterState& state = interpreter.state;
    state.dropReceived = false;
    interpreter.platform.windows.dragAcceptFiles(interpreter.mainWindow, true);
    while (!state.dropReceived) {
        interpreter.platform.messages.waitMessage();
        if (!pumpMessages(interpreter)) return;
    }
}

// A timed wait ends with errorLevel 3 once its time has passed; an untimed one ends so when
// waitAborted is set from outside (the window closing), as a passed time-out does.
void waitForWindow(Interpreter& interpreter, const ShortString& title, std::int32_t seconds, WindowWaitMode mode) {
    InterpreterState& state = interpreter.state;
    state.waitAborted = false;
    state.timedWaitRunning = seconds > 0;
    std::uint32_t startTick = interpreter.platform.clock.tickCount();
    const std::int64_t limitMs = seconds > 0 ? static_cast<std::int64_t>(seconds) * 1000 : -1;
    startWakeTimer(interpreter, windowWaitPeriodMs);
    for (;;) {
        if (state.timerId != 0) interpreter.platform.messages.waitMessage();
        if (!pumpMessages(interpreter)) {
            state.timedWaitRunning = false;
            return;
        }
        bool timedOut = state.timedWaitRunning ? elapsedMs(interpreter, startTick) > limitMs : state.waitAborted;
        if (timedOut) state.errorLevel = 3;
        bool found = findWindowByTitle(interpreter, title, state.ignoreCase) != 0;
        if (state.errorLevel == 3 || found == (mode == WindowWaitMode::open)) break;
    }
    state.timedWaitRunning = false;
    killWakeTimer(interpreter);
}

} // namespace zemok
