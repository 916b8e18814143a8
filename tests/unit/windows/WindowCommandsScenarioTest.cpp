// CLOSE, QUIT, SHOW, ICON, FONT and LABEL on the simulated desktop.
#include "windows/WindowsScenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// Runs short scripts on a simulated desktop and checks what the window commands leave behind:
// posted messages, ShowWindow calls, icon handles, captions and interpreter state. Most tests
// build a fresh Desk, pass its run() the script lines and read the result from the returned
// ProgramRun. Where the error level matters, the script usually starts with TRACE and ends with a
// REM line holding %$ERRORLEVEL%, so the last box text shows the value. Tests that need other
// windows, files or a window that is still open set up their own desktop instead.
struct Desk {
    sim::SimDesktop desktop;
    WindowHandle notepad = 0, otherCopy = 0;
    // Notepad is added last and so lies above the other copy in the Z order. The same w serves for
    // both, which is why Notepad is visible too, without the flag being set again.
    Desk() {
        sim::SimWindow w;
        w.caption = "Copy - OTHER.SCR";
        w.className = "ZemokOwn";
        w.visible = true;
        otherCopy = desktop.addWindow(w);
        w.caption = "Untitled - Notepad";
        w.className = "Notepad";
        w.rect = {5, 5, 105, 105};
        notepad = desktop.addWindow(w);
    }
    ProgramRun run(const Lines& lines) {
        return runWithDesktop(desktop, lines, [](sim::SimProcess&) {});
    }
};

// Leaves out what the program posted to its own main window, so that a test can count just the
// messages meant for other windows.
std::vector<sim::PostedMessage> postedToOthers(const ProgramRun& run) {
    std::vector<sim::PostedMessage> out;
    for (const auto& m : run.process->posted)
        if (m.window != run.process->mainWindow) out.push_back(m);
    return out;
}

// The message depends on the window's class as well as on the command: CLOSE posts WM_CLOSE to
// Notepad but WM_QUIT to the window of class ZemokOwn, while QUIT posts WM_QUIT to both. A missing
// title, a title in the wrong letter case and a title that matches no window all give error level
// 2 and post nothing.
TEST(WindowCommandsScenario, CloseAndQuitPostToTheFirstMatchingWindow) {
    struct Case {
        const char* line;
        int window; // 1 Notepad, 2 the other copy, 0 none
        unsigned message;
        const char* errorLevel;
    } cases[] = {
        {"CLOSE Notepad", 1, WM_CLOSE_MESSAGE, "0"},
        {"CLOSE OTHER.SCR", 2, WM_QUIT_MESSAGE, "0"},
        {"QUIT Notepad", 1, WM_QUIT_MESSAGE, "0"},
        {"QUIT OTHER", 2, WM_QUIT_MESSAGE, "0"},
        {"CLOSE notepad", 0, 0, "2"},
        {"CLOSE", 0, 0, "2"},
        {"QUIT", 0, 0, "2"},
        {"CLOSE Calculator", 0, 0, "2"},
        {"CLOSE Untitled - Notepad", 1, WM_CLOSE_MESSAGE, "0"},
    };
    for (const Case& c : cases) {
        // A new desktop for each row, so that no window or message carries over from the row
        // before.
        Desk d;
        ProgramRun run = d.run({"TRACE", c.line, "REM %$ERRORLEVEL%"});
        EXPECT_EQ(run.boxTexts().back(), std::string("REM ") + c.errorLevel) << c.line;
        auto posted = postedToOthers(run);
        if (c.window == 0) {
            EXPECT_TRUE(posted.empty()) << c.line;
            continue;
        }
        // Stops the test here when the count is wrong, because the lines below index posted[0].
        ASSERT_EQ(posted.size(), 1u) << c.line;
        EXPECT_EQ(posted[0].window, c.window == 1 ? d.notepad : d.otherCopy) << c.line;
        EXPECT_EQ(posted[0].message, c.message) << c.line;
        EXPECT_EQ(posted[0].wParam, 0u);
        EXPECT_EQ(posted[0].lParam, 0);
    }
}

// The program's own window can be found by its caption like the others, and it gets WM_QUIT. The
// REM line is still traced with level 0, so the script goes on to its next line after the message
// is posted.
TEST(WindowCommandsScenario, CloseOfItsOwnCaptionEndsThisProgram) {
    Desk d;
    ProgramRun run = d.run({"TRACE", "CLOSE TEST.SCR", "REM %$ERRORLEVEL%"});
    EXPECT_EQ(run.boxTexts().back(), "REM 0");
    // Further messages may follow, so just the first one is pinned.
    ASSERT_GE(run.process->posted.size(), 1u);
    EXPECT_EQ(run.process->posted[0].window, run.process->mainWindow);
    EXPECT_EQ(run.process->posted[0].message, WM_QUIT_MESSAGE);
    EXPECT_EQ(run.exitCode, 0);
}

// Both waits succeed within their limit and give level 0. The times are exact virtual
// milliseconds, so a change to how often a wait looks at the desktop shifts them.
TEST(WindowCommandsScenario, WaitOpenSeesAStartedProgramAndWaitCloseSeesItGoAfterClose) {
    sim::SimDesktop desktop;
    sim::SimProgram notepad;
    notepad.windowCaption = "Untitled - Notepad";
    notepad.windowAfterMs = 1500;
    notepad.closeTakesMs = 800;
    desktop.programs.add("notepad.exe", notepad);
    ProgramRun run = runWithDesktop(desktop,
                                    {"TRACE", "WAIT OFF", "notepad.exe", "WAITOPEN 5 Notepad", "REM open %$ERRORLEVEL%",
                                     "CLOSE Notepad", "WAITCLOSE 5 Notepad", "REM closed %$ERRORLEVEL%"},
                                    [](sim::SimProcess&) {});
    // The window appears 1500 ms after the start and is noticed at 2101. CLOSE is posted at that
    // moment, and the 800 ms closing time leads to the 2901 named below.
    EXPECT_EQ(tracedLine(run, "REM open 0").atMs, 2101u);
    EXPECT_EQ(tracedLine(run, "REM closed 0").atMs, 2101u + 1401u); // closed at 2901, seen at the 2nd pass
    EXPECT_TRUE(desktop.windows.empty());
}

// Positions and sizes are percentages of a 640 by 480 screen: 25:25:50:50 puts the corner at
// 160,120 and adds 320 by 240, which ends at 480,360. Without a size the window keeps its 100 by
// 100, so 25:25 ends at 260,220. Moving a window makes no ShowWindow call and does not activate
// it. A position that is malformed or stands beside a keyword becomes part of the title, which
// then matches nothing.
TEST(WindowCommandsScenario, ShowPlacesAndShowsOtherWindows) {
    using Calls = std::vector<std::pair<WindowHandle, int>>;
    struct Case {
        const char* line;
        Rect rect;
        std::vector<int> shows; // ShowWindow commands on Notepad
        bool activated;
        const char* errorLevel;
    } cases[] = {
        {"SHOW 25:25:50:50 Notepad", {160, 120, 480, 360}, {}, false, "0"},
        {"SHOW 25:25 Notepad", {160, 120, 260, 220}, {}, false, "0"},
        {"SHOW Notepad", {5, 5, 105, 105}, {9}, true, "0"},
        {"SHOW full Notepad", {5, 5, 105, 105}, {3}, true, "0"},
        {"SHOW NORMAL Notepad", {5, 5, 105, 105}, {9}, true, "0"},
        {"SHOW ICON Notepad", {5, 5, 105, 105}, {2}, false, "0"},
        {"SHOW HIDE Notepad", {5, 5, 105, 105}, {0}, false, "0"},
        {"SHOW 10: Notepad", {5, 5, 105, 105}, {}, false, "2"},        // title "10: Notepad"
        {"SHOW FULL 10:10 Notepad", {5, 5, 105, 105}, {}, false, "2"}, // title "10:10 Notepad"
        {"SHOW 25:25 FULL Notepad", {5, 5, 105, 105}, {}, false, "2"}, // title "FULL Notepad"
        {"SHOW Calculator", {5, 5, 105, 105}, {}, false, "2"},
    };
    for (const Case& c : cases) {
        Desk d;
        ProgramRun run = d.run({"TRACE", c.line, "REM %$ERRORLEVEL%"});
        EXPECT_EQ(run.boxTexts().back(), std::string("REM ") + c.errorLevel) << c.line;
        const Rect& r = d.desktop.window(d.notepad)->rect;
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
                  std::vector<int>({c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}))
            << c.line;
        Calls expected;
        for (int command : c.shows)
            expected.emplace_back(d.notepad, command);
        Calls shows;
        // The program's own window has entries in showCalls too, at least the one from set-up, so
        // they are filtered out before comparing.
        for (const auto& call : run.process->showCalls)
            if (call.first == d.notepad) shows.push_back(call);
        EXPECT_EQ(shows, expected) << c.line;
        std::vector<WindowHandle> activations;
        // Restoring or maximizing activates Notepad first and then hands activation back to the
        // program's main window; the order counts. The other rows, including ICON and HIDE, must
        // activate nothing.
        if (c.activated) activations = {d.notepad, run.process->mainWindow};
        EXPECT_EQ(run.process->activations, activations) << c.line;
    }
}

// Without a title a position is only stored in the interpreter's state: 50:50 gives 320,240, and
// no ShowWindow call follows. FULL and NORMAL give the same command 2 as ICON here, unlike for
// another program's window, where they give 3 and 9.
TEST(WindowCommandsScenario, ShowWithoutTitleIsAboutThisProgram) {
    struct Case {
        const char* line;
        bool posSet;
        int x, y;
        std::vector<int> shows; // on the main window, after set-up's own
    } cases[] = {
        {"SHOW 50:50", true, 320, 240, {}}, {"SHOW 25:50:90:90", true, 160, 240, {}}, {"SHOW FULL", false, 0, 0, {2}},
        {"SHOW NORMAL", false, 0, 0, {2}},  {"SHOW ICON", false, 0, 0, {2}},          {"SHOW HIDE", false, 0, 0, {0}},
    };
    for (const Case& c : cases) {
        Desk d;
        ProgramRun run = d.run({c.line});
        const InterpreterState& state = run.window->interpreter().state;
        EXPECT_EQ(state.mainWindowPosSet, c.posSet) << c.line;
        EXPECT_EQ(state.mainWindowX, c.x) << c.line;
        EXPECT_EQ(state.mainWindowY, c.y) << c.line;
        std::vector<int> shows;
        const auto& calls = run.process->showCalls;
        for (std::size_t i = 1; i < calls.size(); ++i)
            shows.push_back(calls[i].second); // [0] is set-up's
        EXPECT_EQ(shows, c.shows) << c.line;
    }
}

// 0:0 does not mean the top left corner; it clears the stored position. Neither position line
// calls ShowWindow, so the 0 comes from HIDE and the remaining 2, 9, 2 from ICON, which needs a
// single 2 when the window was not hidden before.
TEST(WindowCommandsScenario, ShowZeroZeroCentresDialogsAgainAndIconAfterHideBringsTheIconBack) {
    Desk d;
    ProgramRun run = d.run({"SHOW 50:50", "SHOW 0:0", "SHOW HIDE", "SHOW ICON"});
    EXPECT_FALSE(run.window->interpreter().state.mainWindowPosSet);
    const auto& calls = run.process->showCalls;
    std::vector<int> shows;
    for (std::size_t i = 1; i < calls.size(); ++i)
        shows.push_back(calls[i].second);
    EXPECT_EQ(shows, (std::vector<int>{0, 2, 9, 2}));
}

TEST(WindowCommandsScenario, ShowAloneArrangesTheDesktopIcons) {
    Desk d;
    // CLOSE without a title sets the level to 2 first, so the final 0 shows that SHOW itself reset
    // it.
    ProgramRun run = d.run({"TRACE", "CLOSE", "SHOW", "REM %$ERRORLEVEL%"});
    EXPECT_EQ(run.process->iconArrangements, 1);
    EXPECT_EQ(run.boxTexts().back(), "REM 0");
}

// With EXACT OFF, NOTEPAD matches the caption "Untitled - Notepad"; by default letter case must
// agree.
TEST(WindowCommandsScenario, ShowAndCloseFollowExact) {
    Desk d;
    ProgramRun run = d.run({"TRACE", "EXACT OFF", "SHOW ICON NOTEPAD", "REM %$ERRORLEVEL%"});
    EXPECT_EQ(run.boxTexts().back(), "REM 0");
    EXPECT_TRUE(d.desktop.window(d.notepad)->iconic);
}

// Keywords and paths are accepted in either letter case. When no icon can be had the main icon is
// shown, and the level tells why: 2 for a file that does not exist, 3 for one that exists but
// yields no icon. ICON alone goes back to the main icon with level 0.
TEST(WindowCommandsScenario, IconShowsStockIconsFileIconsOrTheMainIcon) {
    enum Kind { stock, fromFile, mainIcon };
    struct Case {
        const char* line;
        Kind kind;
        int stockId;
        int errorLevel;
    } cases[] = {
        {"ICON info", stock, 32516, 0},
        {"ICON STOP", stock, 32513, 0},
        {"ICON Question", stock, 32514, 0},
        {"ICON exclamation", stock, 32515, 0},
        {"ICON C:\\APPS\\TOOL.EXE", fromFile, 0, 0},
        {"ICON c:\\apps\\tool.exe", fromFile, 0, 0},
        {"ICON C:\\APPS\\BARE.EXE", mainIcon, 0, 3},   // holds no icon
        {"ICON C:\\APPS\\README.TXT", mainIcon, 0, 3}, // no icon, executable or library file
        {"ICON C:\\APPS\\NONE.EXE", mainIcon, 0, 2},
        {"ICON INFO STOP", mainIcon, 0, 2}, // no keyword, and no such file
        {"ICON", mainIcon, 0, 0},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\APPS\\TOOL.EXE", "MZ");
        desktop.addFile("C:\\APPS\\BARE.EXE", "MZ");
        desktop.addFile("C:\\APPS\\README.TXT", "x");
        // The number is how many icons the file holds.
        desktop.fileIcons["C:\\APPS\\TOOL.EXE"] = 2;
        desktop.fileIcons["C:\\APPS\\BARE.EXE"] = 0;
        desktop.addFile("C:\\S\\TEST.SCR", crlf({c.line}));
        // Built by hand rather than through runWithDesktop, because closing the window would
        // destroy the file's icon before liveIcons could be checked. The window is declared after
        // the process and the desktop, so it is destroyed before them.
        sim::SimProcess process(desktop);
        MainWindow window(process.platform(), "C:\\S\\TEST.SCR");
        window.createAndSetUp(); // the script has run; the window still stands
        const InterpreterState& state = window.interpreter().state;
        EXPECT_EQ(state.errorLevel, c.errorLevel) << c.line;
        EXPECT_EQ(process.shownIcon, state.currentIcon) << c.line;
        // The handle of an icon taken from a file is not known beforehand; for those rows the
        // comparisons with owned below do the real checking.
        IconHandle expected = c.kind == stock      ? sim::SimIcons::stockIconHandle(c.stockId)
                              : c.kind == mainIcon ? sim::SimIcons::programIconHandle
                                                   : state.currentIcon;
        EXPECT_EQ(state.currentIcon, expected) << c.line;
        // Only an icon taken from a file is the program's; the shared ones are never destroyed.
        std::vector<IconHandle> owned;
        if (c.kind == fromFile) owned = {state.currentIcon};
        EXPECT_EQ(process.extractedIcons, owned) << c.line;
        EXPECT_EQ(process.liveIcons, owned) << c.line;
        EXPECT_EQ(process.contractViolations, std::vector<std::string>{}) << c.line;
    }
}

// The icon a user sees changes from the program's own to a stock icon to a file's icon, and the
// window closes: the file's icon is destroyed, the shared ones are left to the system.
TEST(WindowCommandsScenario, IconReleasesOnlyTheIconsItTookFromFiles) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\APPS\\TOOL.EXE", "MZ");
    desktop.fileIcons["C:\\APPS\\TOOL.EXE"] = 1;
    ProgramRun run = runScript(desktop, {"ICON STOP", "ICON C:\\APPS\\TOOL.EXE", "ICON C:\\APPS\\TOOL.EXE"});
    EXPECT_EQ(run.exitCode, 0);
    // Naming the same file twice extracts twice: each ICON line gets its own handle, and each has
    // to be released.
    EXPECT_EQ(run.process->extractedIcons.size(), 2u);
    EXPECT_TRUE(run.process->liveIcons.empty()); // the replaced file icon and the last one both went
    EXPECT_EQ(run.process->contractViolations, std::vector<std::string>{});
}

// FIX anywhere in the argument, in either letter case, selects 11, so "prefix" counts as well;
// other text selects 13. FONT without an argument keeps the current choice: 11 after FONT FIX, 13
// when nothing was chosen.
TEST(WindowCommandsScenario, FontChoosesTheDialogFont) {
    struct Case {
        Lines lines;
        int font;
    } cases[] = {
        {{"FONT fixed"}, 11},         {{"FONT prefix"}, 11},      {{"FONT anything"}, 13},
        {{"FONT FIX", "FONT x"}, 13}, {{"FONT FIX", "FONT"}, 11}, {{"FONT"}, 13},
    };
    for (const Case& c : cases) {
        Desk d;
        ProgramRun run = d.run(c.lines);
        EXPECT_EQ(run.window->interpreter().state.dialogFont, c.font) << c.lines.back();
    }
}

// After LABEL the old caption finds nothing (level 2), and the new one in other letter case fails
// too until EXACT OFF. The whole list of boxes is compared, so the order of the three results is
// checked as well.
TEST(WindowCommandsScenario, LabelSetsTheCaptionOthersFindThisProgramBy) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop,
                                    {"TRACE", "LABEL Backup running", "SHOW ICON TEST.SCR", "REM %$ERRORLEVEL%",
                                     "SHOW ICON backup RUNNING", "REM %$ERRORLEVEL%", "EXACT OFF",
                                     "SHOW ICON backup RUNNING", "REM %$ERRORLEVEL%"},
                                    [](sim::SimProcess&) {});
    EXPECT_EQ(run.boxTexts(), (Lines{"LABEL Backup running", "SHOW ICON TEST.SCR", "REM 2", "SHOW ICON backup RUNNING",
                                     "REM 2", "EXACT OFF", "SHOW ICON backup RUNNING", "REM 0"}));
}

TEST(WindowCommandsScenario, FontAndLabelLeaveTheErrorLevelAlone) {
    Desk d;
    // CLOSE without a title leaves a 2 behind; a command that reset the level would turn it into
    // 0.
    ProgramRun run = d.run({"TRACE", "CLOSE", "FONT FIX", "LABEL x", "LABEL", "REM %$ERRORLEVEL%"});
    EXPECT_EQ(run.boxTexts().back(), "REM 2");
}

TEST(WindowCommandsScenario, LabelAloneShowsTheScriptsFileName) {
    sim::SimDesktop desktop;
    // LABEL Busy comes first so that the bare LABEL has a different caption to replace. The
    // directories of the script's path must not show up in the result.
    desktop.addFile("C:\\SCRIPTS\\NIGHTLY\\BACKUP.SCR", crlf({"LABEL Busy", "LABEL"}));
    sim::SimProcess process(desktop);
    MainWindow window(process.platform(), "C:\\SCRIPTS\\NIGHTLY\\BACKUP.SCR");
    window.createAndSetUp();
    EXPECT_EQ(desktop.window(process.mainWindow)->caption, "BACKUP.SCR");
}

} // namespace
} // namespace zemok::test
