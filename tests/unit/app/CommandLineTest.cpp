#include "app/CommandLine.h"
#include "platform/sim/SimProcess.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

struct SwitchCase {
    const char* commandLine;
    const char* settings; // zemok.ini [default] parameter, or null
    const char* scriptName;
    bool commandMode, memoryMode, ignoreCase, capacityOk;
};

TEST(CommandLineTest, ReadsSwitchesAndSettings) {
    const SwitchCase cases[] = {
        {"test.scr a", nullptr, "TEST.SCR A", false, false, true, true},
        {"/m test.scr", nullptr, "TEST.SCR", false, true, true, true},
        {"/M test.scr", nullptr, "TEST.SCR", false, true, true, true},
        {"/C/M x", nullptr, "X", true, true, true, true},
        {"/CM x", nullptr, "/CM X", false, false, true, true},
        {"/X test.scr", nullptr, "TEST.SCR", false, false, true, true},
        {"test.scr /M", nullptr, "TEST.SCR /M", false, false, true, true},
        {"/C message hello", nullptr, "MESSAGE HELLO", true, false, true, true},
        {"/E /c Message Hello", nullptr, "Message Hello", true, false, false, true},
        {"test.scr", "me", "TEST.SCR", false, false, true, true},
        {"test.scr", "ME", "test.scr", false, true, false, true},
        {"/C x", "ME", "X", true, false, true, true}, // command mode reads no settings
        {"   ", nullptr, "", false, false, true, false},
        {"  /E  Test.scr  ", nullptr, "Test.scr", false, false, false, true},
    };
    for (const SwitchCase& c : cases) {
        sim::SimDesktop desktop;
        sim::SimProcess process(desktop);
        if (c.settings) desktop.setProfile("zemok.ini", "default", "parameter", c.settings);
        InterpreterState state;
        readCommandLine(state, process.platform().profiles, c.commandLine);
        EXPECT_EQ(state.scriptName.str(), c.scriptName) << c.commandLine;
        EXPECT_EQ(state.exitRequested, c.commandMode) << c.commandLine;
        EXPECT_EQ(state.memoryMode, c.memoryMode) << c.commandLine;
        EXPECT_EQ(state.ignoreCase, c.ignoreCase) << c.commandLine;
        EXPECT_EQ(state.capacityOk, c.capacityOk) << c.commandLine;
    }
}

TEST(CommandLineTest, WordsSplitAtControlCharactersAndBlanks) {
    EXPECT_EQ(commandLineWords(" a\tb  \"c d\""), (std::vector<std::string>{"a", "b", "\"c", "d\""}));
    EXPECT_TRUE(commandLineWords("").empty());
}

} // namespace
} // namespace zemok
