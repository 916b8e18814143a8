// The icon's system menu while a script runs: what MENU and $HELP make of it, and what the
// user's choices of the script's entries, Help, About and Close do, also in the middle of a wait.
#include "base/RunEnd.h"
#include "base/SystemMenuItems.h"
#include "platform/sim/SimSchedule.h"
#include "windows/SystemMenuView.h"
#include "windows/WindowsScenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// The menu as each traced line was about to run: what the lines before it made of it.
struct MenuSnapshots {
    std::vector<std::string> views;
    void watch(sim::SimProcess& process) {
        process.whileBoxOpen = [this, &process](const sim::RecordedBox&) {
            views.push_back(programMenuItems(process));
        };
    }
};

// Runs for a minute: a start that waited for it would show as a late next line, not a hang.
sim::SimProgram runsAMinute() {
    sim::SimProgram program;
    program.runsForMs = 60000;
    return program;
}

// Programs started, as "file parameters@ms".
std::vector<std::string> starts(const ProgramRun& run) {
    std::vector<std::string> out;
    for (const sim::ShellCall& call : run.process->shellCalls)
        out.push_back(call.file + " " + call.parameters + "@" + std::to_string(call.atMs));
    return out;
}

TEST(SystemMenuScenario, TheMenuAfterEachMenuLine) {
    sim::SimDesktop desktop;
    MenuSnapshots menu;
    ProgramRun run = runWithDesktop(desktop,
                                    {"TRACE", "MENU Edit notepad.exe", "MENU \"Two words\" calc.exe",
                                     "MENU Three x.exe", "MENU Thr", "MENU", "REM end"},
                                    [&](sim::SimProcess& p) { menu.watch(p); });
    EXPECT_EQ(menu.views, (Lines{
                              "Help|About....", // before the first MENU: Help is not greyed yet
                              "Edit|Help(grey)|About....",
                              "Edit|Two words|Help(grey)|About....",
                              "Edit|Three|Help(grey)|About....",
                              "Edit|Help(grey)|About....",
                              "Help(grey)|About....",
                          }));
    EXPECT_EQ(run.exitCode, 0);
}

TEST(SystemMenuScenario, HelpIsGreyedAndEnabledAsHelpChanges) {
    sim::SimDesktop desktop;
    MenuSnapshots menu;
    runWithDesktop(desktop,
                   {"TRACE", "MENU A a.exe", "SET $HELP=C:\\DOC\\MY.HLP", "SET $HELP=", "MENU B b.exe", "SET $HELP=x",
                    "MENU C c.exe", "REM end"},
                   [&](sim::SimProcess& p) { menu.watch(p); });
    EXPECT_EQ(menu.views, (Lines{
                              "Help|About....", "A|Help(grey)|About....", "A|Help|About....", "A|Help(grey)|About....",
                              "A|B|Help(grey)|About....", "A|B|Help|About....",
                              "A|C|Help|About....", // appended again, and left enabled
                          }));
}

TEST(SystemMenuScenario, WithAHelpFileHelpStaysEnabledAfterMenu) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\ZEMOK\\ZEMOK.HLP", "help");
    MenuSnapshots menu;
    runWithDesktop(desktop, {"TRACE", "MENU A a.exe", "REM end"}, [&](sim::SimProcess& p) { menu.watch(p); });
    EXPECT_EQ(menu.views.back(), "A|Help|About....");
}

// An entry chosen inside any wait runs at once, is not waited for, and the wait goes on to its
// own end as if nothing had happened.
TEST(SystemMenuScenario, EntriesChosenDuringAWaitRunAtOnceAndTheWaitGoesOn) {
    struct Case {
        const char* wait;
        std::uint64_t endsAtMs;
    } cases[] = {{"setup.exe", 9101}, {"WAIT 9", 9001}, {"WAITOPEN Ready", 7001}};
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.currentDirectory = "C:\\WORK";
        desktop.addDirectory("C:\\WORK");
        sim::SimProgram setup;
        setup.runsForMs = 9000;
        desktop.programs.add("setup.exe", setup);
        desktop.programs.add("notepad.exe", runsAMinute());
        desktop.programs.add("tool.exe", runsAMinute());
        ProgramRun run = runWithDesktop(desktop,
                                        {"SET $V=again", "MENU Edit notepad.exe %1readme.txt",
                                         "MENU Tool tool.exe %%$V%%", "TRACE", c.wait, "REM after"},
                                        [&](sim::SimProcess& p) {
                                            p.systemCommandAt(2000, IDM_USER1);
                                            p.systemCommandAt(3000, IDM_USER2);
                                            sim::openWindowAt(desktop, 7000, "Ready");
                                        });
        EXPECT_EQ(tracedLine(run, "REM after").atMs, c.endsAtMs) << c.wait;
        std::vector<std::string> started = starts(run);
        if (started.size() == 3) started.erase(started.begin()); // the program the wait is for
        // The lines were expanded once, by MENU; they are not expanded again when chosen.
        EXPECT_EQ(started, (Lines{"notepad.exe readme.txt@2001", "tool.exe %$V%@3001"})) << c.wait;
        for (const sim::ShellCall& call : run.process->shellCalls) {
            EXPECT_EQ(call.showCommand, winapi::SW_SHOWNORMAL) << c.wait;
            EXPECT_EQ(call.directory, "C:\\WORK") << c.wait;
        }
    }
}

TEST(SystemMenuScenario, AnEntryNoLongerInTheMenuStartsNothing) {
    sim::SimDesktop desktop;
    desktop.programs.add("a.exe", runsAMinute());
    ProgramRun run =
        runWithDesktop(desktop, {"MENU A a.exe", "MENU B b.exe", "MENU", "WAIT 5"}, [](sim::SimProcess& p) {
            p.systemCommandAt(1000, IDM_USER1);
            p.systemCommandAt(2000, IDM_USER2);
        });
    EXPECT_TRUE(run.process->shellCalls.empty());
}

// A failing entry shows nothing and changes nothing, the error level included.
TEST(SystemMenuScenario, AnEntryThatFailsToStartShowsNothing) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"missing.exe", "MENU A gone.exe", "TRACE", "WAIT 5", "REM %$ERRORLEVEL%"},
                                    [](sim::SimProcess& p) { p.systemCommandAt(1000, IDM_USER1); });
    EXPECT_EQ(run.boxTexts(), (Lines{"WAIT 5", "REM 2"}));
    EXPECT_EQ(starts(run), (Lines{"missing.exe @0", "gone.exe @1001"}));
}

TEST(SystemMenuScenario, HelpRunsHelpOrSaysItWasNotFound) {
    struct Case {
        const char* setHelp;
        const char* box; // the box's text; "-": no box
    } cases[] = {
        {"REM no $HELP", ""},
        {"SET $HELP=C:\\DOC\\NOHELP.HLP", "C:\\DOC\\NOHELP.HLP"},
        {"SET $HELP=viewer.exe C:\\DOC\\MY.HLP", "-"},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.programs.add("viewer.exe", runsAMinute());
        ProgramRun run = runWithDesktop(desktop, {"missing.exe", c.setHelp, "WAIT 5", "TRACE", "REM %$ERRORLEVEL%"},
                                        [](sim::SimProcess& p) { p.systemCommandAt(1000, IDM_HELP); });
        const std::vector<sim::RecordedBox>& boxes = run.process->boxes;
        ASSERT_EQ(boxes.size(), std::string(c.box) == "-" ? 1u : 2u) << c.setHelp;
        EXPECT_EQ(boxes.back().text, "REM 2") << c.setHelp; // the error level is left alone
        if (boxes.size() == 2) {
            EXPECT_EQ(boxes[0].text, c.box) << c.setHelp;
            EXPECT_EQ(boxes[0].caption, "ERROR: HELP not found") << c.setHelp;
            EXPECT_EQ(boxes[0].style, winapi::MB_ICONEXCLAMATION) << c.setHelp;
            EXPECT_EQ(boxes[0].owner, run.process->mainWindow) << c.setHelp;
            EXPECT_EQ(boxes[0].atMs, 1001u) << c.setHelp;
        } else {
            EXPECT_EQ(starts(run).back(), "viewer.exe C:\\DOC\\MY.HLP@1001");
        }
    }
}

TEST(SystemMenuScenario, AboutOpensTheAboutBoxAndTheWaitGoesOn) {
    sim::SimDesktop desktop;
    ProgramRun run = runWithDesktop(desktop, {"TRACE", "WAIT 5", "REM after"}, [&](sim::SimProcess& p) {
        p.systemCommandAt(1000, IDM_ABOUT);
        desktop.schedule(3000, [&p] { // the user closes the box from its frame
            if (!p.dialogs.empty()) p.postToQueue({p.dialogs.back().window, winapi::WM_CLOSE, 0, 0});
        });
    });
    ASSERT_EQ(run.process->dialogs.size(), 1u);
    EXPECT_EQ(run.process->dialogs[0].resource, "About");
    EXPECT_EQ(run.process->dialogs[0].openedAtMs, 1001u);
    EXPECT_EQ(run.process->dialogs[0].endedAtMs, 3001u);
    EXPECT_EQ(tracedLine(run, "REM after").atMs, 5001u);
}

// Close runs $CLOSE without waiting for it, even when it fails to start, and then the program
// closes and ends with 0.
TEST(SystemMenuScenario, CloseRunsCloseAndEndsTheProgram) {
    struct Case {
        const char* setClose;
        Lines started;
    } cases[] = {
        {"REM no $CLOSE", {}},
        {"SET $CLOSE=backup.exe /q", {"backup.exe /q@1001"}},
        {"SET $CLOSE=missing.exe", {"missing.exe @1001"}},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.programs.add("backup.exe", runsAMinute());
        ProgramRun run = runWithDesktop(desktop, {"TRACE", c.setClose, "WAITOPEN Never", "REM never"},
                                        [](sim::SimProcess& p) { p.systemCommandAt(1000, SC_CLOSE_COMMAND); });
        EXPECT_EQ(run.boxTexts(), (Lines{c.setClose, "WAITOPEN Never"})) << c.setClose;
        EXPECT_EQ(starts(run), c.started) << c.setClose;
        EXPECT_TRUE(run.process->boxes.size() == 2u) << c.setClose; // no box for a failed start
        EXPECT_EQ(run.exitCode, exitcode::closed) << c.setClose;
        EXPECT_LT(desktop.nowMs, 1100u) << c.setClose;
        EXPECT_EQ(desktop.window(run.process->mainWindow), nullptr) << c.setClose;
    }
}

// A box or dialog of ours disables the window, so a user cannot choose Close then; one posted by
// another program is dropped: $CLOSE does not run and the script goes on after the box or dialog.
TEST(SystemMenuScenario, CloseWhileADialogIsOpenIsIgnored) {
    struct Case {
        const char* name;
        Lines script;
        Lines boxes;
    } cases[] = {
        {"message dialog",
         {"SET $CLOSE=backup.exe", "MESSAGE", "text", ".Continue,0", "TRACE", "REM after"},
         {"REM after"}},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.programs.add("backup.exe", runsAMinute());
        ProgramRun run = runWithDesktop(desktop, c.script, [](sim::SimProcess& p) {
            p.systemCommandAt(1000, SC_CLOSE_COMMAND);
            p.keyAt(3000, winapi::VK_RETURN); // the dialog's button, once Close has been dropped
        });
        EXPECT_EQ(run.boxTexts(), c.boxes) << c.name;
        EXPECT_EQ(starts(run), Lines{}) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_GE(desktop.nowMs, 3000u) << c.name; // the dialog stayed open until the key
    }
}

TEST(SystemMenuScenario, CloseWhileABoxIsOpenIsIgnored) {
    sim::SimDesktop desktop;
    desktop.programs.add("backup.exe", runsAMinute());
    ProgramRun run =
        runWithDesktop(desktop, {"SET $CLOSE=backup.exe", "TRACE", "REM first", "REM after"}, [](sim::SimProcess& p) {
            p.whileBoxOpen = [&p](const sim::RecordedBox& box) {
                if (box.text == "REM first") p.postToQueue({p.mainWindow, winapi::WM_SYSCOMMAND, SC_CLOSE_COMMAND, 0});
            };
        });
    EXPECT_EQ(run.boxTexts(), (Lines{"REM first", "REM after"}));
    EXPECT_EQ(starts(run), Lines{});
    EXPECT_EQ(run.exitCode, 0);
}

} // namespace
} // namespace zemok::test
