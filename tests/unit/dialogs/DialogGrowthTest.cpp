// The message dialog's limits and growth, in pixels of a 640 x 480 screen (full-screen client
// area 640 x 461) with a list whose client area is 298 x 20 and a line height of 16.
#include "dialogs/DialogGrowth.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Checks the arithmetic of the dialog's size without opening a window. dialogLimits turns the
// screen area and an optional position into the largest text size, dialogGrowth turns those limits
// and the measured text into extra width and height, and grownLayout applies that growth to the
// rectangles. buttonBesideEdit comes last, on a button that grownLayout has already placed.
TEST(DialogGrowth, LimitsKeepRoomAndShrinkByAShowPosition) {
    struct Case {
        int fullWidth, fullHeight;
        bool positionSet;
        int x, y;
        int maxWidth, maxHeight;
    } cases[] = {
        {640, 461, false, 100, 100, 560, 381}, {1024, 779, false, 0, 0, 944, 699},
        {640, 461, true, 100, 50, 460, 331},   {640, 461, true, 500, 400, 140, 61}, // 200 or less: all of it
        {640, 461, true, 700, 500, 560, 381},                                       // beyond the screen: not taken off
        {180, 150, false, 0, 0, 180, 150},
    };
    // Normally 80 is kept free: 640 - 80 = 560. A set position comes off first: 640 - 100 - 80 =
    // 460. At 500:400 only 140 x 61 remains, too little to take 80 from, so all of it is used.
    // With positionSet false, x and y have no effect.
    for (const Case& c : cases) {
        DialogLimits limits = dialogLimits(c.fullWidth, c.fullHeight, c.positionSet, c.x, c.y);
        EXPECT_EQ(limits.maxWidth, c.maxWidth) << c.x << ":" << c.y;
        EXPECT_EQ(limits.maxHeight, c.maxHeight) << c.x << ":" << c.y;
    }
}

TEST(DialogGrowth, TheListGrowsToItsLinesUpToTheCapAndTheLimits) {
    struct Case {
        const char* what;
        int textWidth, lineCount;
        int maxWidth, maxHeight;
        int dW, dH;
        bool scrolls;
    } cases[] = {
        {"one short line", 80, 1, 560, 381, 0, 0, false},
        {"no lines", 8, 0, 560, 381, 0, 0, false},
        {"two lines", 80, 2, 560, 381, 0, 14, false},
        {"twenty lines", 80, 20, 560, 381, 0, 302, false},
        {"a hundred lines hit the height limit", 80, 100, 560, 2000, 0, 1582, false},
        {"the cap is 100 lines", 80, 500, 560, 2000, 0, 1582, false},
        {"more than the height allows scrolls", 80, 30, 560, 381, 0, 363, true},
        {"a wide line", 400, 1, 560, 381, 104, 0, false},
        {"a line wider than the limit", 900, 1, 560, 381, 264, 0, false},
        {"wide and scrolling: 5 more", 400, 30, 560, 381, 109, 363, true},
    };
    // Height grows by the lines plus 2 less the present 20: two lines give 32 + 2 - 20 = 14, and
    // 30 lines, cut to 381, give 381 + 2 - 20 = 363. Width works alike: 400 + 2 - 298 = 104, or
    // 109 when scrolling. Text that already fits gives 0, never a negative growth.
    for (const Case& c : cases) {
        GrowthInput in;
        in.limits = {c.maxWidth, c.maxHeight};
        in.textWidth = c.textWidth;
        in.lineHeight = 16;
        in.listClientWidth = 298;
        in.listClientHeight = 20;
        in.lineCount = c.lineCount;
        Growth g = dialogGrowth(in);
        EXPECT_EQ(g.dW, c.dW) << c.what;
        EXPECT_EQ(g.dH, c.dH) << c.what;
        EXPECT_EQ(g.scrolls, c.scrolls) << c.what;
    }
}

// A single line grows the list once its height plus 2 passes the 20 available: 30 + 2 - 20 = 12.
TEST(DialogGrowth, ATallFontGrowsEvenOneLine) {
    GrowthInput in;
    in.limits = {560, 381};
    in.textWidth = 10;
    in.lineHeight = 30;
    in.listClientWidth = 298;
    in.listClientHeight = 20;
    in.lineCount = 1;
    EXPECT_EQ(dialogGrowth(in).dH, 12);
}

TEST(DialogGrowth, TheDialogGrowsUpAndLeftAndTheControlsBelowMove) {
    DialogLayout layout;
    layout.dialog = {100, 200, 410, 282};
    layout.list = {2, 4, 302, 26};
    layout.edit = {18, 30, 206, 56};
    layout.button = {20, 32, 286, 58}; // anywhere: it takes the edit field's place
    layout.combo = {116, 30, 188, 126};
    // The right and bottom edges of the dialog stay, so its left becomes 100 - 105 = -5; it is not
    // held at the screen's edge. The list takes the full growth, while the controls below move
    // down by 40 and right by half of 105, rounded down to 52, and keep their sizes.
    DialogLayout grown = grownLayout(layout, {105, 40, false});
    EXPECT_EQ((std::vector<int>{grown.dialog.left, grown.dialog.top, grown.dialog.right, grown.dialog.bottom}),
              (std::vector<int>{-5, 160, 410, 282}));
    EXPECT_EQ((std::vector<int>{grown.list.left, grown.list.top, grown.list.right, grown.list.bottom}),
              (std::vector<int>{2, 4, 407, 66}));
    EXPECT_EQ((std::vector<int>{grown.edit.left, grown.edit.top, grown.edit.width(), grown.edit.height()}),
              (std::vector<int>{70, 70, 188, 26}));
    EXPECT_EQ((std::vector<int>{grown.button.left, grown.button.top, grown.button.width(), grown.button.height()}),
              (std::vector<int>{70, 70, 266, 26}));
    EXPECT_EQ((std::vector<int>{grown.combo.left, grown.combo.top, grown.combo.width(), grown.combo.height()}),
              (std::vector<int>{168, 70, 72, 96}));

    // The button moves right by the given 186 plus a gap of 5, 70 + 186 + 5 = 261, and becomes 75
    // wide; top and height stay.
    Rect beside = buttonBesideEdit(grown.button, 186);
    EXPECT_EQ((std::vector<int>{beside.left, beside.top, beside.right, beside.bottom}),
              (std::vector<int>{261, 70, 336, 96}));
}

} // namespace
} // namespace zemok::test
