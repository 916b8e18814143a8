// parsePlacement: SHOW's first word x:y or x:y:w:h, in percent of the screen, as pixels.
#pragma once

#include <cstdint>
#include <string_view>

namespace zemok {

struct Placement {
    enum Kind { none, position, positionAndSize } kind = none;
    std::int16_t x = 0, y = 0, width = 0, height = 0;
};

// A word without a readable x and y is no placement; one without a readable width and height
// is a position only; anything after the height is ignored. Coordinates are scaled to the
// screen of `screenWidth` x `screenHeight` pixels.
Placement parsePlacement(std::string_view word, int screenWidth, int screenHeight);

} // namespace zemok
