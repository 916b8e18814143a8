// CD, MD and RD on the simulated DOS file system: error levels and the current directories.
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// One command line run from C:\WORK, with the directory that must be current after it, whether it
// succeeds or fails.
struct DirectoryCase {
    const char* line;
    int errorLevel;
    const char* currentDirectory; // afterwards
};

void prepare(sim::SimDesktop& desktop) {
    // Adding the file also makes C:\TEMP exist, which gives the cases a directory that is not
    // empty.
    desktop.addFile("C:\\TEMP\\A.TXT", "a");
    desktop.addDirectory("C:\\EMPTY");
    desktop.addDirectory("C:\\WORK");
    desktop.addDirectory("C:\\WORK\\SUB");
    desktop.addDirectory("D:\\");
    desktop.addDirectory("D:\\DATA");
    desktop.currentDirectory = "C:\\WORK";
}

TEST(DirectoryCommands, ErrorLevelsAndCurrentDirectory) {
    const DirectoryCase cases[] = {
        {"CD", 2, "C:\\WORK"},
        {"CD C:\\TEMP", 0, "C:\\TEMP"},
        {"CD sub", 0, "C:\\WORK\\sub"}, // as written, as the system keeps it
        {"CD ..", 0, "C:\\"},
        {"CD \\EMPTY", 0, "C:\\EMPTY"},
        {"CD \\NONE", 2, "C:\\WORK"},
        {"CD C:\\TEMP\\A.TXT", 2, "C:\\WORK"},
        {"CD D:", 0, "D:\\"},
        {"CD d:\\data", 0, "d:\\data"},
        {"CD D:\\NONE", 2, "D:\\"}, // the drive changes before the directory fails
        {"CD Q:", 2, "C:\\WORK"},
        {"CD Q:\\TEMP", 2, "C:\\WORK"},
        {"MD", 2, "C:\\WORK"},
        {"MD C:\\NEW", 0, "C:\\WORK"},
        {"MD new", 0, "C:\\WORK"},
        {"MD C:\\TEMP", 2, "C:\\WORK"},
        {"MD C:\\TEMP\\A.TXT", 2, "C:\\WORK"},
        {"MD C:\\NO\\SUB", 2, "C:\\WORK"},
        {"RD", 2, "C:\\WORK"},
        {"RD C:\\EMPTY", 0, "C:\\WORK"},
        {"RD C:\\TEMP", 2, "C:\\WORK"}, // not empty
        {"RD C:\\WORK", 2, "C:\\WORK"}, // has a subdirectory and is current
        {"RD C:\\NONE", 2, "C:\\WORK"},
    };
    for (const DirectoryCase& c : cases) {
        CommandFixture f;
        prepare(f.desktop);
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        EXPECT_EQ(f.desktop.currentDirectory, c.currentDirectory) << c.line;
    }
}

TEST(DirectoryCommands, MdAndRdChangeTheFileSystem) {
    CommandFixture f;
    prepare(f.desktop);
    EXPECT_EQ(f.run("MD new"), 0);
    EXPECT_TRUE(f.desktop.isDirectory("C:\\WORK\\NEW"));
    EXPECT_EQ(f.run("RD C:\\EMPTY"), 0);
    EXPECT_FALSE(f.desktop.isDirectory("C:\\EMPTY"));
    EXPECT_EQ(f.run("RD C:\\TEMP"), 2);
    // A refused RD must not have emptied the directory on the way.
    EXPECT_NE(f.desktop.file("C:\\TEMP\\A.TXT"), nullptr);
}

TEST(DirectoryCommands, EachDriveKeepsItsOwnCurrentDirectory) {
    CommandFixture f;
    prepare(f.desktop);
    // Sets the directory of D: and makes D: current. The bare CD C: and CD D: that follow then
    // return to the directory each drive had, not to its root.
    f.run("CD D:\\DATA");
    f.run("CD C:");
    EXPECT_EQ(f.desktop.currentDirectory, "C:\\WORK");
    f.run("CD D:");
    EXPECT_EQ(f.desktop.currentDirectory, "D:\\DATA");
    // The current directory of another drive cannot be removed either.
    EXPECT_EQ(f.run("RD C:\\WORK\\SUB"), 0);
    // Makes C: current again while D: keeps D:\DATA. That directory is empty, so the refusal below
    // can only come from its being the current directory of D:.
    f.run("CD C:\\EMPTY");
    EXPECT_EQ(f.run("RD D:\\DATA"), 2);
}

} // namespace
} // namespace zemok::test
