/*
 * Sets the system clock from a text: three fields are taken off its front in turn, and the clock
 * is called only when all were read and lie in range.
 */
#include "variables/ClockVariables.h"

#include "base/Calendar.h"
#include "base/NumberSyntax.h"

namespace zemok {

namespace {

// The dates and times the system's clock can hold: a value outside them (month 13, year 96,
// hour 25) is never handed to the clock, which might take it for another.
bool validDate(int year, int month, int day) {
    // The month is tested before daysInMonth is asked, so that gets only months 1 to 12.
    return year >= 1601 && year <= 30827 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

bool validTime(int hours, int minutes, int seconds) {
    return hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60;
}

} // namespace

// Sets failed but does not clear it, so one flag serves several calls. A missing separator leaves
// rest as it was.
std::int32_t takeDateTimeField(std::string_view& rest, char separator, bool& failed) {
    std::string_view field = rest;
    if (separator != '\0') {
        std::size_t at = rest.find(separator);
        if (at == std::string_view::npos) {
            field = std::string_view();
        } else {
            field = rest.substr(0, at);
            rest.remove_prefix(at + 1);
        }
    }
    std::optional<std::int32_t> number = field.empty() ? std::nullopt : parseNumber(field);
    if (!number) failed = true;
    return number.value_or(0);
}

// With "10:30" the hours are 10, the minutes find no second colon and set failed, and the clock is
// left alone.
bool setClockTime(Platform& platform, std::string_view text) {
    bool failed = false;
    int hours = takeDateTimeField(text, ':', failed);
    int minutes = takeDateTimeField(text, ':', failed);
    int seconds = takeDateTimeField(text, '\0', failed);
    return !failed && validTime(hours, minutes, seconds) && platform.clock.setTime(hours, minutes, seconds, 0);
}

bool setClockDate(Platform& platform, std::string_view text) {
    bool failed = false;
    int month = takeDateTimeField(text, '/', failed);
    int day = takeDateTimeField(text, '/', failed);
    int year = takeDateTimeField(text, '\0', failed);
    // The text has the month first, the clock's call the year.
    return !failed && validDate(year, month, day) && platform.clock.setDate(year, month, day);
}

} // namespace zemok
