/*
 * Cuts the text into three numbers from the left and passes them to the clock only if all three
 * were read; ranges are left to the clock.
 */
#include "variables/ClockVariables.h"

#include "base/NumberSyntax.h"

namespace zemok {

// From "12:30:15" with ':' it returns 12 and leaves "30:15". Without the separator, rest stays as
// it was.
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

bool setClockTime(Platform& platform, std::string_view text) {
    // Once set, this is never cleared: "12" fails on hours and minutes, and reading 12 as seconds
    // does not undo that.
    bool failed = false;
    int hours = takeDateTimeField(text, ':', failed);
    int minutes = takeDateTimeField(text, ':', failed);
    int seconds = takeDateTimeField(text, '\0', failed);
    return !failed && platform.clock.setTime(hours, minutes, seconds, 0);
}

bool setClockDate(Platform& platform, std::string_view text) {
    bool failed = false;
    int month = takeDateTimeField(text, '/', failed);
    int day = takeDateTimeField(text, '/', failed);
    int year = takeDateTimeField(text, '\0', failed);
    // The text has the year last, setDate takes it first.
    return !failed && platform.clock.setDate(year, month, day);
}

} // namespace zemok
