/*
 * Computes the built-in values at the moment they are asked for, from the platform and the
 * interpreter's state, so two references in one line may give different times. The table lookup
 * gives a position, and the switch turns that position into a value.
 */
#include "variables/BuiltinNames.h"

#include "base/NumberSyntax.h"
#include "base/WordTable.h"
#include "zemok_version.h"

#include <iterator>

namespace zemok {

namespace {

constexpr WordIndex<std::size(builtinNames)> builtinIndex{builtinNames};

ShortString dateText(const DateTime& t) {
    // Month first, the order in which setClockDate reads a date.
    return ShortString(formatNumber(t.month) + "/" + formatNumber(t.day) + "/" + formatNumber(t.year));
}

ShortString timeText(const DateTime& t) {
    return ShortString(formatNumber(t.hour) + ":" + formatNumber(t.minute) + ":" + formatNumber(t.second));
}

} // namespace

std::optional<ShortString> builtinValue(Interpreter& interpreter, const ShortString& upperName) {
    // As in a word table, the first part selects: "$VER|$INSTANCE" is "$VER".
    std::optional<std::size_t> entry = builtinIndex.find(upperName);
    // Nothing, unlike an empty text, lets evaluateChained go on to the variable store.
    if (!entry) return std::nullopt;
    Platform& platform = interpreter.platform;
    switch (*entry) {
    case 0: return ShortString(ZEMOK_VER_VALUE);
    case 1: return ShortString(formatNumber(platform.environment.runningCopies()));
    case 2: return ShortString(platform.dos.currentDirectory());
    case 3: return dateText(platform.clock.now());
    case 4: return timeText(platform.clock.now());
    case 5: return ShortString(formatNumber(interpreter.state.errorLevel));
    // Position 6, $DAY: Windows counts Sunday as 0, so Sunday gives 1 and Saturday 7. A name added
    // to the table needs its own case, or it lands here.
    default: return ShortString(formatNumber(platform.clock.now().dayOfWeek + 1));
    }
}

} // namespace zemok
