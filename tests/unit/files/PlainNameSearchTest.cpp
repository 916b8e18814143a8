// The search for a plain file name: its order of places, PATH from the environment, and a PATH
// far longer than any fixed buffer.
#include "files/FileLookup.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

TEST(PlainNameSearch, FirstPlaceInOrderHoldingTheFileWins) {
    struct Case {
        std::vector<const char*> holders; // directories that hold TOOL.EXE
        const char* path;                 // the PATH entry of the environment
        const char* found;                // "" not found
    };
    const Case cases[] = {
        {{"C:\\WORK", "C:\\WINDOWS", "C:\\BIN"}, "PATH=C:\\BIN", "C:\\WORK\\TOOL.EXE"}, // current directory first
        {{"C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS"}, "PATH=", "C:\\WINDOWS\\TOOL.EXE"},
        {{"C:\\ZEMOK", "C:\\WINDOWS\\SYSTEM"}, "PATH=", "C:\\WINDOWS\\SYSTEM\\TOOL.EXE"},
        {{"C:\\BIN", "C:\\ZEMOK"}, "PATH=C:\\BIN", "C:\\ZEMOK\\TOOL.EXE"},
        {{"C:\\B", "C:\\A"}, "PATH=C:\\A;C:\\B", "C:\\A\\TOOL.EXE"}, // PATH in its order
        {{"C:\\B"}, "PATH=;C:\\A;;C:\\B\\;", "C:\\B\\TOOL.EXE"},     // empty entries and a final "\"
        {{"C:\\B"}, "Path=C:\\B", "C:\\B\\TOOL.EXE"},                // the name in any letter case
        {{"C:\\B"}, "PATHS=C:\\B", ""},                              // no other variable
        {{"C:\\B"}, "PATH=C:\\A", ""},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.currentDirectory = "C:\\WORK";
        desktop.addDirectory("C:\\WORK");
        desktop.environment = {"TEMP=C:\\TEMP", c.path};
        for (const char* directory : c.holders)
            desktop.addFile(std::string(directory) + "\\TOOL.EXE", "MZ");
        sim::SimProcess process(desktop);
        FoundFile f = locateFile(process.platform(), ShortString("tool.exe"));
        EXPECT_EQ(f.fullName.str(), c.found) << c.path << " " << c.holders[0];
        EXPECT_EQ(f.found, *c.found != '\0') << c.path;
    }
}

// A PATH of some 6000 bytes: the file in its last directory is still found, by a script.
TEST(PlainNameSearch, LongPathIsReadWhole) {
    sim::SimDesktop desktop;
    std::string path = "PATH=";
    for (int i = 0; i < 200; ++i)
        path += "C:\\SOME\\LONG\\DIRECTORY\\NUMBER" + std::to_string(i) + ";";
    path += "C:\\LAST";
    ASSERT_GT(path.size(), 6000u);
    desktop.environment = {path};
    desktop.addFile("C:\\LAST\\TOOL.EXE", "MZ");
    ProgramRun run = runScript(desktop, {"TRACE", "IF EXIST TOOL.EXE REM is %$FILE%"});
    EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{"IF EXIST TOOL.EXE REM is", "REM is C:\\LAST\\TOOL.EXE"}));
}

} // namespace
} // namespace zemok::test
