// The simulated desktop's clock and environment, as one simulated program sees them.
#include "platform/sim/SimSystem.h"

#include <cstdio>
#include <cstdlib>

namespace zemok::sim {

DateTime SimClock::now() { return desktop_.dateTimeNow(); }
bool SimClock::setDate(int year, int month, int day) {
    return !desktop_.faults.fire(SeamCall::setDate) && desktop_.setDate(year, month, day);
}
bool SimClock::setTime(int hour, int minute, int second, int hundredths) {
    return !desktop_.faults.fire(SeamCall::setTime) && desktop_.setTime(hour, minute, second, hundredths);
}
// A busy program sees time pass between two looks at the clock, and what was scheduled for that
// time happens meanwhile.
std::uint32_t SimClock::tickCount() {
    if (state_.busyMsPerTickRead > 0) {
        // A busy loop nothing ends would run for ever: fail loudly instead.
        if (desktop_.nowMs > state_.busyLimitMs) {
            std::fprintf(stderr, "simulated busy program still runs after %llu ms\n",
                         static_cast<unsigned long long>(state_.busyLimitMs));
            std::abort();
        }
        desktop_.advanceTo(desktop_.nowMs + state_.busyMsPerTickRead);
    }
    return static_cast<std::uint32_t>(desktop_.nowMs);
}

std::vector<std::string> SimEnvironment::environmentStrings() { return desktop_.environment; }
unsigned SimEnvironment::runningCopies() { return desktop_.runningCopies; }

} // namespace zemok::sim
