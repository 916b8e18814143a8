// Where the program's own dialogs open: where SHOW placed the program, or centred; always topmost.
#include "windows/PlaceDialog.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Runs a short script on a simulated desktop, hands a dialog of a given size to placeDialog and
// checks where it ends up. A case's lines go into the script file before the main window is set
// up, so a SHOW among them has taken effect when the dialog is placed.
struct Case {
    std::vector<std::string> lines; // run before the dialog opens
    int width, height;
    int left, top;
};

TEST(PlaceDialog, DialogsOpenWhereShowPutThemOrCentred) {
    // Width and height are halved before the subtraction: 289 gives 320 - 144 = 176, where (640 -
    // 289) / 2 would give 175. SHOW 0:0 brings centring back, but 0:10 still counts as a position.
    const Case cases[] = {
        {{}, 288, 200, 176, 140},         {{}, 289, 201, 176, 140}, // halves truncate
        {{}, 700, 500, -30, -10},         {{"SHOW 50:50"}, 288, 200, 320, 240},
        {{"SHOW 0:10"}, 288, 200, 0, 48}, {{"SHOW 50:50", "SHOW 0:0"}, 288, 200, 176, 140},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\TEST.SCR", crlf(c.lines.empty() ? std::vector<std::string>{"REM"} : c.lines));
        sim::SimProcess process(desktop);
        MainWindow window(process.platform(), "C:\\S\\TEST.SCR");
        window.createAndSetUp();
        sim::SimWindow w;
        w.caption = "Message";
        // No case expects 3, 4, so a dialog that is left unmoved fails.
        w.rect = {3, 4, 3 + c.width, 4 + c.height};
        WindowHandle dialog = desktop.addWindow(w);
        placeDialog(window.interpreter(), dialog);
        const sim::SimWindow* placed = desktop.window(dialog);
        EXPECT_EQ(placed->rect.left, c.left) << c.lines.size() << ' ' << c.width;
        EXPECT_EQ(placed->rect.top, c.top) << c.lines.size() << ' ' << c.width;
        EXPECT_EQ(placed->rect.width(), c.width);
        EXPECT_TRUE(placed->topmost);
        EXPECT_TRUE(placed->visible);
    }
}

} // namespace
} // namespace zemok::test
