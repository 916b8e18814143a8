// The handles and small value types that every interface of the platform seam passes. Handles
// are the platform's own values, carried unchanged; 0 always means "none".
#pragma once

#include <cstdint>

namespace zemok {

using WindowHandle = std::uintptr_t;  // 0: no window
using MenuHandle = std::uintptr_t;    // 0: no menu
using IconHandle = std::uintptr_t;    // 0: no icon
using ProcessHandle = std::uintptr_t; // 0: no process to wait for

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct Extent {
    int width = 0, height = 0;
};

struct DateTime {
    int year = 1980, month = 1, day = 1;
    int dayOfWeek = 2; // 0 = Sunday
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

} // namespace zemok
