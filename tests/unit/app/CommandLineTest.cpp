#include "app/CommandLine.h"
#include "platform/sim/SimProcess.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

struct SwitchCase {
    const char* commandLine;
    const char* settings; // zemok.ini [default] parameter, or null
    const char* scriptName;
    bool commandMode, memoryMode, ignoreCase, emptyCommandLine;
};

TEST(CommandLineTest, ReadsSwitchesAndSettings) {
    const SwitchCase cases[] = {
        {"test.scr a", nullptr, "TEST.SCR", false, false, true, false},
        {"/m test.scr", nullptr, "TEST.SCR", false, true, true, false},
        {"/M test.scr", nullptr, "TEST.SCR", false, true, true, false},
        {"/C/M x", nullptr, "X", true, true, true, false},
        {"/CM x", nullptr, "/CM", false, false, true, false},
        {"/X test.scr", nullptr, "TEST.SCR", false, false, true, false},
        {"test.scr /M", nullptr, "TEST.SCR", false, false, true, false},
        {"\"C:\\My Scripts\\b.scr\" a \"b c\"", nullptr, "C:\\MY SCRIPTS\\B.SCR", false, false, true, false},
        {"/E /M \"C:\\My Scripts\\b.scr\"", nullptr, "C:\\My Scripts\\b.scr", false, true, false, false},
        {"\"C:\\No End", nullptr, "C:\\NO END", false, false, true, false},
        {"/C message hello", nullptr, "MESSAGE HELLO", true, false, true, false},
        {"/E /c Message Hello", nullptr, "Message Hello", true, false, false, false},
        {"test.scr", "me", "TEST.SCR", false, false, true, false},
        {"test.scr", "ME", "test.scr", false, true, false, false},
        {"/C x", "ME", "X", true, false, true, false}, // command mode reads no settings
        {"   ", nullptr, "", false, false, true, true},
        {"  /E  Test.scr  ", nullptr, "Test.scr", false, false, false, false},
    };
    for (const SwitchCase& c : cases) {
        sim::SimDesktop desktop;
        sim::SimProcess process(desktop);
        if (c.settings) desktop.setProfile("zemok.ini", "default", "parameter", c.settings);
        InterpreterState state;
        readCommandLine(state, process.platform().profiles, c.commandLine);
        EXPECT_EQ(state.scriptName.str(), c.scriptName) << c.commandLine;
        EXPECT_EQ(state.commandMode, c.commandMode) << c.commandLine;
        EXPECT_EQ(state.memoryMode, c.memoryMode) << c.commandLine;
        EXPECT_EQ(state.ignoreCase, c.ignoreCase) << c.commandLine;
        EXPECT_EQ(state.emptyCommandLine, c.emptyCommandLine) << c.commandLine;
        // Neither switch borrows the run loop's flags.
        EXPECT_FALSE(state.exitRequested) << c.commandLine;
        EXPECT_TRUE(state.capacityOk) << c.commandLine;
    }
}

// A command text that begins and ends with a double quote loses that outer pair; every quote
// inside it stays where it is.
TEST(CommandLineTest, CommandTextLosesOnlyItsOuterQuotes) {
    const struct {
        const char* commandLine;
        const char* command;
    } cases[] = {
        {"/C \"SET $$COUNT=0\"", "SET $$COUNT=0"},
        {"/E /C \"SET C:\\X\\OUT.INI|R|Q=[say \"hi\"]\"", "SET C:\\X\\OUT.INI|R|Q=[say \"hi\"]"},
        {"/C \"SET C:\\X\\OUT.INI|R|Q=[say \"hi\"]\"", "SET C:\\X\\OUT.INI|R|Q=[SAY \"HI\"]"},
        {"/E /C \"SET X=a\"b\"", "SET X=a\"b"},
        {"/E /C \"RUN \"a b\"\"", "RUN \"a b\""},
        {"/E /C \"a\" \"b\"", "a\" \"b"},
        {"/E /C \"\"", ""},
        {"/E /C \"x\"   ", "x"}, // the blanks after the command line go first
        // Not wholly in quotes: the text stays as written.
        {"/E /C RUN \"a b\"", "RUN \"a b\""},
        {"/E /C \"a\" b", "\"a\" b"},
        {"/E /C \"RUN a", "\"RUN a"},
        {"/E /C \"", "\""},
    };
    for (const auto& c : cases) {
        sim::SimDesktop desktop;
        sim::SimProcess process(desktop);
        InterpreterState state;
        readCommandLine(state, process.platform().profiles, c.commandLine);
        EXPECT_TRUE(state.commandMode) << c.commandLine;
        EXPECT_EQ(state.scriptName.str(), c.command) << c.commandLine;
    }
}

TEST(CommandLineTest, WordsSplitAtControlCharactersAndBlanks) {
    // The quoted text follows the script name "a", so its quotes are ordinary characters and the
    // blank inside still splits it.
    EXPECT_EQ(commandLineWords(" a\tb  \"c d\""), (std::vector<std::string>{"a", "b", "\"c", "d\""}));
    // A quoted script name is one word without its quotes; the parameters split as ever.
    EXPECT_EQ(commandLineWords("/E \"C:\\My Scripts\\b.scr\" \"x y\""),
              (std::vector<std::string>{"/E", "C:\\My Scripts\\b.scr", "\"x", "y\""}));
    // The closing quote ends the script name even with no blank after it, so c starts a new word.
    EXPECT_EQ(commandLineWords("\"a b\"c d"), (std::vector<std::string>{"a b", "c", "d"}));
    EXPECT_EQ(commandLineWords("/C \"a b\""), (std::vector<std::string>{"/C", "\"a", "b\""}));
    EXPECT_TRUE(commandLineWords("").empty());
}

// The trace log's first line shows no parameter: any of them may be a password.
TEST(CommandLineTest, LoggedCommandLineMasksEveryParameter) {
    // The switch and the quoted script name stay readable. The quoted "x y" is split into two
    // words, which makes three masks with secret.
    EXPECT_EQ(commandLineForLog("  /M \"C:\\My Scripts\\b.scr\" secret \"x y\""),
              "/M \"C:\\My Scripts\\b.scr\" *** *** ***");
    EXPECT_EQ(commandLineForLog("b.scr"), "b.scr");
    // In command mode the whole command is left out, not masked word by word.
    EXPECT_EQ(commandLineForLog("/C NETADD F: \\\\S\\D pw"), "/C");
}

} // namespace
} // namespace zemok
