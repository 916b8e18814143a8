// The main window as a user sees it: its caption, menu, parameters, drops and the About box.
#include "app/AboutDialog.h"
#include "base/SystemMenuItems.h"
#include "platform/WinApiValues.h"
#include "support/Scenario.h"
#include "variables/Expansion.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Looks a name up through the run's own interpreter, which stays reachable after the program has
// ended. Once the variables are freed the result is an empty string.
std::string var(ProgramRun& run, const char* name) { return evaluateName(run.window->interpreter(), name).str(); }

TEST(MainWindowTest, ScriptRunsAsAnIconCaptionedWithItsName) {
    sim::SimDesktop desktop;
    // TRACE makes the REM line appear in a message box after expansion, so the box text shows what
    // %0, %1 and %2 held. Without /E the parameters arrive in upper case: a b becomes A B.
    desktop.addFile("C:\\SCRIPTS\\BACKUP.SCR", crlf({"TRACE", "REM %0 %1 %2"}));
    ProgramRun run = startProgram(desktop, "C:\\SCRIPTS\\BACKUP.SCR a b");
    ASSERT_EQ(run.boxTexts(), (std::vector<std::string>{"REM C:\\SCRIPTS\\BACKUP.SCR A B"}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(desktop.windows.empty()); // the window was destroyed at the end
}

TEST(MainWindowTest, WindowDuringTheRunIsATopmostIconWithTrimmedMenu) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\DEMO.SCR", crlf({"REM x"}));
    ProgramRun run = startProgram(desktop, "/E c:\\s\\demo.scr Abc");
    // The process keeps its record of the menu after the window is gone, so it can be examined
    // once the run has ended. Separators are the entries with empty text, which puts Help at index
    // 4 and About at index 5.
    auto& items = run.process->systemMenuItems;
    std::vector<std::string> texts;
    for (auto& item : items)
        texts.push_back(item.second);
    EXPECT_EQ(texts, (std::vector<std::string>{"Move", "", "Close", "", "Help", "About...."}));
    EXPECT_EQ(items[4].first, IDM_HELP);
    EXPECT_EQ(items[5].first, IDM_ABOUT);
    EXPECT_EQ(run.process->menuItemFlags.count(IDM_HELP), 0u); // no help file: never enabled
    EXPECT_EQ(var(run, "=0"), "");                             // freed with the window
}

TEST(MainWindowTest, CaptionIsUpperCaseAndParametersKeepCaseWithExact) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\BACKUP.SCR", crlf({"TRACE", "REM %0|%1|%2"}));
    // The script is named without a path, so the current directory has to be the folder that holds
    // it.
    desktop.currentDirectory = "C:\\S";
    ProgramRun run = startProgram(desktop, "/E backup.scr Abc");
    // %0 is the first word of the command line, here the switch itself, so the script name moves
    // on to %1 and Abc to %2.
    EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{"REM /E|backup.scr|Abc"}));
}

TEST(MainWindowTest, CaptionShownWhileTheScriptRuns) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\BACKUP.SCR", crlf({"REM x"}));
    desktop.currentDirectory = "C:\\S";
    sim::SimProcess process(desktop);
    MainWindow window(process.platform(), "/E backup.scr Abc");
    window.createAndSetUp(); // the run is over, the close is still queued
    // The window has to be looked at before runMessageLoop, which takes the queued close and ends
    // the program.
    const sim::SimWindow* w = desktop.window(process.mainWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption, "BACKUP.SCR");
    EXPECT_EQ(w->className, "ZemokOwn");
    EXPECT_TRUE(w->iconic);
    EXPECT_TRUE(w->visible);
    EXPECT_TRUE(w->topmost);
    EXPECT_FALSE(window.onQueryOpen()); // double-clicking the icon does not open it
    // The permission is used up by the first query that succeeds: onQueryOpen answers true once
    // and then refuses again until the flag is set anew.
    window.interpreter().state.restoreAllowed = true;
    EXPECT_TRUE(window.onQueryOpen());
    EXPECT_FALSE(window.onQueryOpen()); // granted once
    process.runMessageLoop();
    EXPECT_EQ(process.exitCode, 0);
    EXPECT_EQ(process.contractViolations, std::vector<std::string>{}); // the shared MAIN icon was left alone
}

TEST(MainWindowTest, CommandModeStaysHiddenAndLeavesTheMenuAlone) {
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    MainWindow window(process.platform(), "/C rem hello");
    window.createAndSetUp();
    const sim::SimWindow* w = desktop.window(process.mainWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->visible);
    // The caption is the command itself, in upper case because /E was not given.
    EXPECT_EQ(w->caption, "REM HELLO");
    // A script run trims this menu to six entries, as the test of the topmost icon shows; command
    // mode must leave the seven it started with.
    EXPECT_EQ(process.systemMenuItems.size(), 7u); // untouched
    process.runMessageLoop();
    EXPECT_EQ(process.exitCode, 0);
}

TEST(MainWindowTest, DroppedFileSetsDropAndStopsAcceptingFiles) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\T.SCR", crlf({"REM x"}));
    sim::SimProcess process(desktop);
    MainWindow window(process.platform(), "C:\\S\\T.SCR");
    window.createAndSetUp();
    // The script has already finished inside createAndSetUp. A new variable store and a cleared
    // closing flag put the state back to that of a run in progress, so that $DROP has a place to
    // be stored.
    window.interpreter().state.variables = std::make_unique<VariableStore>();
    window.interpreter().state.closing = false;
    // Set to true first, so that the false checked at the end can only come from onDropFile.
    process.acceptsDrops = true;
    window.onDropFile("C:\\DATA\\FIRST.TXT");
    EXPECT_EQ(evaluateName(window.interpreter(), "$DROP").str(), "C:\\DATA\\FIRST.TXT");
    EXPECT_TRUE(window.interpreter().state.dropReceived);
    EXPECT_FALSE(process.acceptsDrops);
}

TEST(MainWindowTest, HelpFileIsFoundAndStoredInHelp) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\ZEMOK\\ZEMOK.HLP", "help");
    desktop.addFile("C:\\S\\T.SCR", crlf({"TRACE", "REM %$HELP%"}));
    ProgramRun run = startProgram(desktop, "C:\\S\\T.SCR");
    EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{"REM C:\\ZEMOK\\ZEMOK.HLP"}));
    // This is the counterpart of the run without a help file, where the Help item has no recorded
    // flag at all.
    EXPECT_EQ(run.process->menuItemFlags[IDM_HELP], winapi::MF_ENABLED);
}

TEST(MainWindowTest, EmptyCommandLineShowsTheAboutBoxAndEnds) {
    sim::SimDesktop desktop;
    ProgramRun run = startProgram(desktop, "   ");
    // Blanks alone count as an empty command line. The assertion stops the test here if no dialog
    // was recorded, since the next line takes the first one.
    ASSERT_EQ(run.process->dialogs.size(), 1u);
    const auto& about = run.process->dialogs[0];
    EXPECT_EQ(about.resource, "About");
    EXPECT_EQ(about.texts.at(AboutDialog::idVersion), "Version 2.28");
    EXPECT_EQ(about.texts.at(AboutDialog::idHelpMissing), "!!! The file ZEMOK.HLP is missing !!!");
    EXPECT_TRUE(about.shown.at(AboutDialog::idHelpMissing));
    EXPECT_FALSE(about.shown.at(AboutDialog::idLine));
    EXPECT_FALSE(about.enabled.at(AboutDialog::idHelp));
    EXPECT_TRUE(run.process->boxes.empty());
    EXPECT_EQ(run.exitCode, 0);
}

TEST(MainWindowTest, AboutBoxHelpButtonOpensTheHelpFileAndCloses) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\WINDOWS\\ZEMOK.HLP", "help");
    // The button must be chosen in advance, because the About box is opened and answered while the
    // program runs, before startProgram returns.
    ProgramRun run = startProgram(desktop, "", [](sim::SimProcess& p) { p.dialogButtons = {AboutDialog::idHelp}; });
    ASSERT_EQ(run.process->dialogs.size(), 1u);
    // With the help file found, the text about the missing file is never set, so the record has no
    // entry for it.
    EXPECT_EQ(run.process->dialogs[0].texts.count(AboutDialog::idHelpMissing), 0u);
    ASSERT_EQ(run.process->shellCalls.size(), 1u);
    EXPECT_EQ(run.process->shellCalls[0].operation, "open");
    EXPECT_EQ(run.process->shellCalls[0].file, "C:\\WINDOWS\\ZEMOK.HLP");
    EXPECT_EQ(run.process->shellCalls[0].directory, ".\\");
    EXPECT_EQ(run.process->shellCalls[0].showCommand, 5);
}

TEST(MainWindowTest, AboutBoxIsCentredAndTopmost) {
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    Interpreter interpreter(process.platform());
    sim::SimWindow dialogWindow;
    // A box of 288 by 200 has half sizes 144 and 100. Centred on the point 320, 240 its corner
    // lands at 176, 140, which the checks below expect.
    dialogWindow.rect = {0, 0, 288, 200};
    sim::RecordedDialog record;
    record.window = desktop.addWindow(dialogWindow);
    WindowHandle handle = record.window;
    sim::SimDialogControls spy(record, desktop);
    AboutDialog about(interpreter);
    // onInit is called directly on the recorded controls, so the placement is tested without
    // running a dialog.
    about.onInit(spy);
    const sim::SimWindow* w = desktop.window(handle);
    EXPECT_EQ(w->rect.left, 320 - 144);
    EXPECT_EQ(w->rect.top, 240 - 100);
    EXPECT_TRUE(w->topmost);
    EXPECT_TRUE(w->visible);
    // A position set for the main window takes precedence over centring: the second onInit moves
    // the same box to 10, 20.
    interpreter.state.mainWindowPosSet = true;
    interpreter.state.mainWindowX = 10;
    interpreter.state.mainWindowY = 20;
    about.onInit(spy);
    EXPECT_EQ(w->rect.left, 10);
    EXPECT_EQ(w->rect.top, 20);
}

} // namespace
} // namespace zemok::test
