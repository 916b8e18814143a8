/*
 * Looks up full paths, patterns and plain names with locateFile on one simulated desktop, and
 * checks both the found flag and the name returned. The desktop is filled once before the loop,
 * and all rows share it.
 */
#include "files/FileLookup.h"
#include "platform/sim/SimProcess.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

TEST(FileLookupTest, FindsFilesDirectoriesAndPatterns) {
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    desktop.addFile("C:\\AUTOEXEC.BAT", "x");
    desktop.addFile("C:\\TEMP\\B.TMP", "x");
    desktop.addFile("C:\\TEMP\\A.TMP", "x");
    desktop.addFile("C:\\WINDOWS\\NOTEPAD.EXE", "x");
    desktop.addDirectory("C:\\EMPTY");
    struct Case {
        const char* name;
        bool found;
        const char* fullName;
    };
    // A pattern, or a path ending in a backslash, gives A.TMP although B.TMP was added first. A
    // pattern without a directory comes back without one, as AUTOEXEC.BAT does.
    const Case cases[] = {
        {"C:\\AUTOEXEC.BAT", true, "C:\\AUTOEXEC.BAT"},
        {"C:\\TEMP\\*.TMP", true, "C:\\TEMP\\A.TMP"},
        {"C:\\TEMP\\", true, "C:\\TEMP\\A.TMP"},
        {"NOTEPAD.EXE", true, "C:\\WINDOWS\\NOTEPAD.EXE"},
        {"notepad.exe", true, "C:\\WINDOWS\\NOTEPAD.EXE"},
        {"C:\\EMPTY\\", false, ""},
        {"C:\\EMPTY", true, "C:\\EMPTY"},
        {"*.BAT", true, "AUTOEXEC.BAT"},
        {"WINDOWS", false, ""}, // a plain name is found only as a file
        {"C:\\NONE\\*.*", false, ""},
        {"", false, ""},
        {"Q:\\X.TXT", false, ""},
    };
    for (const Case& c : cases) {
        FoundFile f = locateFile(process.platform(), c.name);
        EXPECT_EQ(f.found, c.found) << c.name;
        EXPECT_EQ(f.fullName.str(), c.fullName) << c.name;
    }
}

} // namespace
} // namespace zemok
