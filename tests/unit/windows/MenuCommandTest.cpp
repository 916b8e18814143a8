// MENU's argument forms and its choice between the two entries, as the menu then shows them.
#include "base/SystemMenuItems.h"
#include "support/CommandFixture.h"
#include "variables/SetVariable.h"
#include "windows/SystemMenu.h"
#include "windows/SystemMenuView.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// A menu as the main window's set-up leaves it: the system's items, a separator, Help, About.
struct MenuFixture : CommandFixture {
    MenuFixture() {
        interpreter.state.systemMenu = process.platform().windows.systemMenu(0);
        process.platform().windows.appendMenu(interpreter.state.systemMenu, winapi::MF_SEPARATOR, 0, "");
        appendHelpAboutItems(interpreter);
    }
};

const std::string label45 = "Backup of the whole drive to the network, now";
const std::string label40 = label45.substr(0, 40);

TEST(MenuCommand, ArgumentFormsAndSlots) {
    struct Case {
        Lines lines;
        std::string menu;
        std::string command1, command2, label2; // "-": the entry is not in the menu
    } cases[] = {
        {{"MENU Edit notepad.exe"}, "Edit|Help(grey)|About....", "notepad.exe", "-", ""},
        {{"MENU Edit notepad.exe  a b"}, "Edit|Help(grey)|About....", "notepad.exe  a b", "-", ""},
        {{"MENU \"Edit file\" notepad.exe"}, "Edit file|Help(grey)|About....", "notepad.exe", "-", ""},
        {{"MENU 'Edit file'   notepad.exe"}, "Edit file|Help(grey)|About....", "notepad.exe", "-", ""},
        {{"MENU 'Don\"t'x.exe"}, "Don\"t|Help(grey)|About....", "x.exe", "-", ""},
        {{"MENU \"\"x.exe"}, "|Help(grey)|About....", "x.exe", "-", ""}, // an empty label
        // A second entry goes to 139, a third replaces 139 and leaves 138 alone.
        {{"MENU A a.exe", "MENU B b.exe"}, "A|B|Help(grey)|About....", "a.exe", "b.exe", "B"},
        {{"MENU A a.exe", "MENU B b.exe", "MENU C c.exe"}, "A|C|Help(grey)|About....", "a.exe", "c.exe", "C"},
        // A label held in an existing 139's label means 139, even with 138 free.
        {{"MENU A a.exe", "MENU Backup b.exe", "MENU A", "MENU ack y.exe"},
         "ack|Help(grey)|About....",
         "-",
         "y.exe",
         "ack"},
        // A label alone removes 139 when 139's label holds it (case counts), else 138.
        {{"MENU A a.exe", "MENU Backup b.exe", "MENU ack"}, "A|Help(grey)|About....", "a.exe", "-", "Backup"},
        {{"MENU A a.exe", "MENU Backup b.exe", "MENU BACK"}, "Backup|Help(grey)|About....", "-", "b.exe", "Backup"},
        {{"MENU A a.exe", "MENU Backup b.exe", "MENU Z"}, "Backup|Help(grey)|About....", "-", "b.exe", "Backup"},
        {{"MENU A a.exe", "MENU \"Two words\" b.exe", "MENU \"Two words\""},
         "A|Help(grey)|About....",
         "a.exe",
         "-",
         "Two words"},
        {{"MENU A a.exe", "MENU 'Two words' b.exe", "MENU 'Two"}, "A|Help(grey)|About....", "a.exe", "-", "Two words"},
        {{"MENU A a.exe", "MENU B b.exe", "MENU \"\""}, "B|Help(grey)|About....", "-", "b.exe", "B"},
        // 139's label, once removed, is still remembered: naming it again removes nothing.
        {{"MENU A a.exe", "MENU B b.exe", "MENU B", "MENU B"}, "A|Help(grey)|About....", "a.exe", "-", "B"},
        // MENU alone removes both entries and leaves Help and About.
        {{"MENU A a.exe", "MENU B b.exe", "MENU"}, "Help(grey)|About....", "-", "-", "B"},
        {{"MENU"}, "Help|About....", "-", "-", ""},
        // A long label is shown whole but known by its first 40 characters.
        {{"MENU A a.exe", "MENU \"" + label45 + "\" b.exe"},
         "A|" + label45 + "|Help(grey)|About....",
         "a.exe",
         "b.exe",
         label40},
        {{"MENU A a.exe", "MENU \"" + label45 + "\" b.exe", "MENU \"" + label40 + "\""},
         "A|Help(grey)|About....",
         "a.exe",
         "-",
         label40},
        {{"MENU A a.exe", "MENU \"" + label45 + "\" b.exe", "MENU \"" + label45 + "\""},
         label45 + "|Help(grey)|About....",
         "-",
         "b.exe",
         label40},
    };
    for (const Case& c : cases) {
        MenuFixture f;
        std::string name = c.lines.back();
        for (const std::string& line : c.lines)
            EXPECT_EQ(f.run(line), untouchedErrorLevel) << line;
        const InterpreterState& state = f.interpreter.state;
        EXPECT_EQ(programMenuItems(f.process), c.menu) << name;
        EXPECT_EQ(state.userMenu1Active ? state.userMenu1Command.str() : "-", c.command1) << name;
        EXPECT_EQ(state.userMenu2Active ? state.userMenu2Command.str() : "-", c.command2) << name;
        EXPECT_EQ(state.userMenu2Label, c.label2) << name;
    }
}

TEST(MenuCommand, CommandLinesAreCutTo80Characters) {
    MenuFixture f;
    std::string command = "tool.exe " + std::string(100, 'x');
    f.run("MENU A " + command);
    f.run("MENU B " + command);
    EXPECT_EQ(f.interpreter.state.userMenu1Command, command.substr(0, 80));
    EXPECT_EQ(f.interpreter.state.userMenu2Command, command.substr(0, 80));
}

TEST(MenuCommand, HelpStaysEnabledWhileHelpHoldsAValue) {
    MenuFixture f;
    setVariable(f.interpreter, "$HELP", "C:\\ZEMOK\\ZEMOK.HLP");
    f.run("MENU A a.exe");
    EXPECT_EQ(programMenuItems(f.process), "A|Help|About....");
}

} // namespace
} // namespace zemok::test
