/*
 * Computes the value of a built-in name from its position in builtinNames, reading the platform or
 * the interpreter's state anew at each call.
 */
#include "variables/BuiltinNames.h"

#include "base/NumberSyntax.h"
#include "zemok_version.h"

namespace zemok {

namespace {

ShortString dateText(const DateTime& t) {
    return ShortString(formatNumber(t.month) + "/" + formatNumber(t.day) + "/" + formatNumber(t.year));
}

ShortString timeText(const DateTime& t) {
    return ShortString(formatNumber(t.hour) + ":" + formatNumber(t.minute) + ":" + formatNumber(t.second));
}

} // namespace

ShortString builtinEntryValue(Interpreter& interpreter, std::size_t entry) {
    Platform& platform = interpreter.platform;
    // The case numbers are positions in builtinNames, so a change of order there must be made here
    // too.
    switch (entry) {
    case 0: return ShortString(ZEMOK_VER_VALUE);
    case 1: return ShortString(formatNumber(platform.environment.runningCopies()));
    case 2: return ShortString(platform.dos.currentDirectory());
    case 3: return dateText(platform.clock.now());
    case 4: return timeText(platform.clock.now());
    case 5: return ShortString(formatNumber(interpreter.state.errorLevel));
    // Position 6, $DAY: the clock's day 0 is given as 1.
    default: return ShortString(formatNumber(platform.clock.now().dayOfWeek + 1));
    }
}

} // namespace zemok
