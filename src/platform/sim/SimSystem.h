// The simulated desktop's clock and environment, as one simulated program sees them.
#pragma once

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcessState.h"

namespace zemok::sim {

class SimClock final : public Clock {
  public:
    SimClock(SimDesktop& desktop, SimProcessState& state) : desktop_(desktop), state_(state) {}
    DateTime now() override;
    bool setDate(int year, int month, int day) override;
    bool setTime(int hour, int minute, int second, int hundredths) override;
    // For a busy program each read first advances the desktop's clock, which can run scheduled
    // events; the result wraps to 0 after 2^32 ms.
    std::uint32_t tickCount() override;

  private:
    SimDesktop& desktop_;
    SimProcessState& state_;
};

// Reads the desktop's values afresh at each call, so changes made there show up at the next one.
class SimEnvironment : public Environment {
  public:
    explicit SimEnvironment(SimDesktop& desktop) : desktop_(desktop) {}
    std::vector<std::string> environmentStrings() override;
    unsigned runningCopies() override;
    std::optional<std::string> utf8ToAnsi(std::string_view text) override; // code page 1252 (SimCodePage.cpp)

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
