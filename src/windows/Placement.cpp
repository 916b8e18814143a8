#include "windows/Placement.h"

#include "base/NumberSyntax.h"

#include <optional>
#include <string>

namespace zemok {

namespace {

// Takes the number before the first colon off the front of `rest`, colon included.
std::optional<std::int16_t> readNumber(std::string& rest) {
    std::size_t colon = rest.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::optional<std::int32_t> n = parseNumber(std::string_view(rest).substr(0, colon));
    rest.erase(0, colon + 1);
    if (!n) return std::nullopt;
    return lowSixteenBits(*n);
}

// Percent of the screen, in tenths: the screen is divided by ten first, as 16-bit values.
std::int16_t scale(std::int16_t value, int screenSize) {
    std::int32_t tenth = static_cast<std::int16_t>(screenSize) / 10;
    return static_cast<std::int16_t>(static_cast<std::int32_t>(value) * tenth / 10);
}

} // namespace

Placement parsePlacement(std::string_view word, int screenWidth, int screenHeight) {
    std::string rest(word);
    Placement p;
    std::optional<std::int16_t> x = readNumber(rest);
    if (!x) return p;
    rest += ':'; // the last number needs no colon after it
    std::optional<std::int16_t> y = readNumber(rest);
    if (!y) return p;
    p.kind = Placement::position;
    p.x = scale(*x, screenWidth);
    p.y = scale(*y, screenHeight);
    std::optional<std::int16_t> width = readNumber(rest);
    std::optional<std::int16_t> height = width ? readNumber(rest) : std::nullopt;
    if (!width || !height) return p;
    p.kind = Placement::positionAndSize;
    p.width = scale(*width, screenWidth);
    p.height = scale(*height, screenHeight);
    return p;
}

} // namespace zemok
