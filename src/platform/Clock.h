// The system clock: the date and time, setting them, and the milliseconds since the start.
#pragma once

#include "platform/Handles.h"

#include <cstdint>

namespace zemok {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    // Each is given a valid date or time (the caller checks); false when the system refuses to
    // change the clock. Callers report nothing.
    virtual bool setDate(int year, int month, int day) = 0;
    virtual bool setTime(int hour, int minute, int second, int hundredths) = 0;
    virtual std::uint32_t tickCount() = 0; // milliseconds since the system started
};

} // namespace zemok
