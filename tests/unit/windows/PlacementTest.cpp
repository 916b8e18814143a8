// SHOW's placements: x:y or x:y:w:h in percent of the screen.
#include "windows/Placement.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Feeds words to parsePlacement and compares the kind and the pixels it returns. On 640 by 480 a
// tenth of the screen is 64 by 48; a percentage is multiplied by that tenth and then divided by
// ten, dropping the rest, so 1:2 gives 64 / 10 = 6 and 96 / 10 = 9. An unusable width or height
// leaves a plain position, while an unusable x or y gives no placement.
TEST(Placement, WordsAndTheirPixelsOn640By480) {
    struct Case {
        const char* word;
        Placement::Kind kind;
        int x, y, width, height;
    } cases[] = {
        {"25:25:50:50", Placement::positionAndSize, 160, 120, 320, 240},
        {"25:25", Placement::position, 160, 120, 0, 0},
        {"50:50", Placement::position, 320, 240, 0, 0},
        {"0:0", Placement::position, 0, 0, 0, 0},
        {"1:2:3", Placement::position, 6, 9, 0, 0},
        {"10:10:20:20:junk", Placement::positionAndSize, 64, 48, 128, 96},
        {"-10:$A", Placement::position, -64, 48, 0, 0},
        {"10:20:x:5", Placement::position, 64, 96, 0, 0},
        {"200:200:200:200", Placement::positionAndSize, 1280, 960, 1280, 960},
        {"65537:1", Placement::position, 6, 4, 0, 0}, // low 16 bits: 1
        {"10:", Placement::none, 0, 0, 0, 0},
        {"10", Placement::none, 0, 0, 0, 0},
        {":10", Placement::none, 0, 0, 0, 0},
        {"10:x", Placement::none, 0, 0, 0, 0},
        {"a:10", Placement::none, 0, 0, 0, 0},
        {"10::20", Placement::none, 0, 0, 0, 0},
        {"Notepad", Placement::none, 0, 0, 0, 0},
        {"", Placement::none, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Placement p = parsePlacement(c.word, 640, 480);
        EXPECT_EQ(p.kind, c.kind) << c.word;
        if (p.kind == Placement::none) continue;
        EXPECT_EQ(p.x, c.x) << c.word;
        EXPECT_EQ(p.y, c.y) << c.word;
        // The zeros for width and height in the position rows are fillers and are not compared.
        if (p.kind == Placement::position) continue;
        EXPECT_EQ(p.width, c.width) << c.word;
        EXPECT_EQ(p.height, c.height) << c.word;
    }
}

// Dividing first loses the screen's last digit: 77 * 25 / 10 gives 192, where a quarter of 779
// would give 194.
TEST(Placement, TheScreenIsDividedByTenBeforeScaling) {
    Placement p = parsePlacement("25:25:50:50", 1024, 779); // tenths 102 and 77
    EXPECT_EQ(p.x, 255);
    EXPECT_EQ(p.y, 192);
    EXPECT_EQ(p.width, 510);
    EXPECT_EQ(p.height, 385);
}

} // namespace
} // namespace zemok::test
