// The show keywords in front of RUN's and SHOW's words, and showing hidden windows as icons.
#include "windows/ShowModes.h"
#include "platform/sim/SimProcess.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Checks how a show keyword is split off a line and how a window is then shown. parsedRun does the
// parsing that takeShowKeyword relies on; that call returns the choice and also shortens the
// parsed argument to what follows the keyword. showWindowAs is tested on its own, through the show
// calls the simulated process records.
ParsedLine parsedRun(const std::string& line) {
    ParsedLine parsed;
    parsed.line = ShortString(line);
    parsed.parseLine(false);
    return parsed;
}

// The first word has to match a keyword in full, in any letter case: FUL and FULLSCREEN both stay
// in the argument. Without a keyword the show command is 9, the same as for NORMAL.
TEST(ShowModes, KeywordIsTakenFromTheFirstWord) {
    struct Case {
        const char* line;
        ShowKeyword keyword;
        int showCommand;
        const char* rest;
    } cases[] = {
        {"RUN full notepad.exe", ShowKeyword::FULL, 3, "notepad.exe"},
        {"RUN Normal   notepad.exe  a", ShowKeyword::NORMAL, 9, "notepad.exe  a"},
        {"RUN HIDE", ShowKeyword::HIDE, 0, ""},
        {"RUN icon x", ShowKeyword::ICON, 2, "x"},
        {"RUN FULLSCREEN x", ShowKeyword::none, 9, "FULLSCREEN x"},
        {"RUN FUL x", ShowKeyword::none, 9, "FUL x"},
        {"RUN notepad.exe ICON", ShowKeyword::none, 9, "notepad.exe ICON"},
        {"RUN hide|icon x", ShowKeyword::HIDE, 0, "x"}, // the entry the match begins in
    };
    for (const Case& c : cases) {
        ParsedLine parsed = parsedRun(c.line);
        ShowChoice choice = takeShowKeyword(parsed);
        EXPECT_EQ(choice.keyword, c.keyword) << c.line;
        EXPECT_EQ(choice.showCommand, c.showCommand) << c.line;
        EXPECT_EQ(parsed.argument, c.rest) << c.line;
    }
}

TEST(ShowModes, HiddenWindowShownAsIconIsRestoredAndMinimisedAgain) {
    using Calls = std::vector<std::pair<WindowHandle, int>>;
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    Interpreter interpreter(process.platform());
    sim::SimWindow w;
    w.caption = "x";
    WindowHandle hidden = desktop.addWindow(w);
    // The first window was added as a hidden one; this second copy differs in being visible.
    w.visible = true;
    WindowHandle shown = desktop.addWindow(w);

    showWindowAs(interpreter, shown, 2);
    EXPECT_EQ(process.showCalls, (Calls{{shown, 2}}));
    EXPECT_FALSE(interpreter.state.restoreAllowed);

    process.showCalls.clear();
    showWindowAs(interpreter, hidden, 3);
    EXPECT_EQ(process.showCalls, (Calls{{hidden, 3}}));
    EXPECT_FALSE(interpreter.state.restoreAllowed);

    // The call with 3 may have made the window visible, so it is hidden again for the last step.
    desktop.window(hidden)->visible = false;
    process.showCalls.clear();
    showWindowAs(interpreter, hidden, 2);
    // The extra 9 and 2 come just for a hidden window shown with 2; a visible window, or a hidden
    // one shown with 3, gets a single call and leaves restoreAllowed false.
    EXPECT_EQ(process.showCalls, (Calls{{hidden, 2}, {hidden, 9}, {hidden, 2}}));
    EXPECT_TRUE(interpreter.state.restoreAllowed);
    EXPECT_TRUE(desktop.window(hidden)->iconic);
}

} // namespace
} // namespace zemok::test
