// The message dialog's size and place on the simulated 640 x 480 screen (full-screen client
// area 640 x 461; system font 8 x 16, fixed font 8 x 12). The template's window is 310 x 82
// pixels with a list of 300 x 22 whose client area is 298 x 20; a list whose lines do not fit
// shows a 16-pixel scroll bar.
#include "dialogs/MessageDialog.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int list = MessageDialog::idList, edit = MessageDialog::idEdit, combo = MessageDialog::idCombo;
constexpr int button = MessageDialog::idButton;

std::vector<int> corners(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// A script that shows `count` copies of `line` after the commands in `before`.
Lines messageOf(const Lines& before, int count, const std::string& line, const std::string& endLine) {
    Lines script = before;
    script.push_back("MESSAGE Sized");
    for (int i = 0; i < count; ++i)
        script.push_back(line);
    script.push_back(endLine);
    return script;
}

TEST(MessageLayout, TheDialogGrowsWithItsTextAndIsPlacedAsShowSays) {
    struct Case {
        const char* what;
        Lines before;
        int count;
        std::string line;
        std::vector<int> dialog, listRect;
    } cases[] = {
        {"one short line keeps the template's size", {}, 1, "Short", {165, 199, 475, 281}, {2, 4, 302, 26}},
        // Three lines of 16 pixels: 48 + 2, the list's text area grows by 30.
        {"three lines", {}, 3, "Short", {165, 184, 475, 296}, {2, 4, 302, 56}},
        // 200 lines reach the height limit 461 - 80 = 381 before the 100-line cap: 363 more.
        {"many lines scroll at the height limit", {}, 200, "Short", {165, 18, 475, 463}, {2, 4, 302, 389}},
        // 100 characters: 800 pixels, cut to the width limit 640 - 80 = 560.
        {"a line wider than the limit", {}, 1, std::string(100, 'W'), {33, 199, 607, 281}, {2, 4, 566, 26}},
        // Measured while the scroll bar shows (text area 280): 400 - 280 and 5 more as it scrolls.
        {"wide and scrolling", {}, 30, std::string(50, 'W'), {103, 18, 538, 463}, {2, 4, 427, 389}},
        // SHOW 10:10 puts it at 64:48 and takes those off the limits: 496 x 333.
        {"a SHOW position", {"SHOW 10:10"}, 200, std::string(100, 'W'), {64, 48, 595, 445}, {2, 4, 523, 341}},
        // The fixed font's lines are 12 pixels high: 3 x 12 + 2.
        {"FONT FIX", {"FONT FIX"}, 3, "Short", {165, 190, 475, 290}, {2, 4, 302, 44}},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run = runScript(desktop, messageOf(c.before, c.count, c.line, ".1"));
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.what;
        sim::RecordedDialog& d = run.process->dialogs[0];
        EXPECT_EQ(corners(d.rect), c.dialog) << c.what;
        EXPECT_EQ(corners(d.controls[list].rect), c.listRect) << c.what;
        EXPECT_EQ(d.controls[list].font, c.before == Lines{"FONT FIX"} ? 11 : 13) << c.what;
        // The controls below the list keep their distance to its bottom.
        EXPECT_EQ(d.controls[button].rect.top - d.controls[list].rect.bottom, 4) << c.what;
        EXPECT_EQ(d.controls[combo].rect.top - d.controls[list].rect.bottom, 4) << c.what;
        EXPECT_EQ(d.controls[combo].rect.width(), 72) << c.what;
    }
}

TEST(MessageLayout, AQuestionsButtonStandsBesideTheEditField) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"MESSAGE q", "Name?", ".ASK $N"});
    sim::RecordedDialog& d = run.process->dialogs[0];
    EXPECT_EQ(corners(d.controls[edit].rect), (std::vector<int>{18, 30, 206, 56}));
    EXPECT_EQ(corners(d.controls[button].rect), (std::vector<int>{209, 30, 284, 56})); // 18 + 186 + 5
}

TEST(MessageLayout, AListThatCannotTakeEveryLineSaysSoOnce) {
    struct Case {
        const char* what;
        int fileLines; // lines of an included file
        std::size_t listTakes;
        std::vector<unsigned long> boxOwners; // 0: the main window, 1: the dialog
        std::size_t shownLines;
    } cases[] = {
        {"the list takes fewer lines", 5, 3, {1}, 3},
        {"the message list is full", 16381, 100, {0}, 100}, // MESSAGE said so; the dialog does not
        {"the message list is full and the list takes all", 16381, SIZE_MAX, {0}, 16380},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.listBoxCapacity = c.listTakes;
        std::string file;
        for (int i = 0; i < c.fileLines; ++i)
            file += "line " + std::to_string(i) + "\r\n";
        desktop.addFile("C:\\S\\BIG.TXT", file);
        ProgramRun run = runScript(desktop, {"MESSAGE big", "@C:\\S\\BIG.TXT", "dropped", ".1"});
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.what;
        sim::RecordedDialog& d = run.process->dialogs[0];
        std::vector<unsigned long> owners;
        for (const auto& box : run.process->boxes) {
            EXPECT_EQ(box.text, "File too long - truncated") << c.what;
            EXPECT_EQ(box.caption, "MESSAGE") << c.what;
            EXPECT_EQ(box.style, 0x30u) << c.what;
            owners.push_back(box.owner == d.window ? 1 : box.owner == run.process->mainWindow ? 0 : 2);
        }
        EXPECT_EQ(owners, c.boxOwners) << c.what;
        EXPECT_EQ(d.controls[list].lines.size(), c.shownLines) << c.what;
    }
}

} // namespace
} // namespace zemok::test
