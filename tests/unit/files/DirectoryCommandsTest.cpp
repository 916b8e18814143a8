// CD, MD and RD on the simulated DOS file system: error levels and the current directories.
#include "files/FileCommands.h"
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Handler = void (*)(Interpreter&, const ParsedLine&);

struct DirectoryCase {
    Handler handler;
    const char* line;
    int errorLevel;
    const char* currentDirectory; // afterwards
};

void prepare(sim::SimDesktop& desktop) {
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
        {runCd, "CD", 2, "C:\\WORK"},
        {runCd, "CD C:\\TEMP", 0, "C:\\TEMP"},
        {runCd, "CD sub", 0, "C:\\WORK\\SUB"},
        {runCd, "CD ..", 0, "C:\\"},
        {runCd, "CD \\EMPTY", 0, "C:\\EMPTY"},
        {runCd, "CD \\NONE", 2, "C:\\WORK"},
        {runCd, "CD C:\\TEMP\\A.TXT", 2, "C:\\WORK"},
        {runCd, "CD D:", 0, "D:\\"},
        {runCd, "CD d:\\data", 0, "D:\\DATA"},
        {runCd, "CD D:\\NONE", 2, "D:\\"}, // the drive changes before the directory fails
        {runCd, "CD Q:", 2, "C:\\WORK"},
        {runCd, "CD Q:\\TEMP", 2, "C:\\WORK"},
        {runMd, "MD", 2, "C:\\WORK"},
        {runMd, "MD C:\\NEW", 0, "C:\\WORK"},
        {runMd, "MD new", 0, "C:\\WORK"},
        {runMd, "MD C:\\TEMP", 2, "C:\\WORK"},
        {runMd, "MD C:\\TEMP\\A.TXT", 2, "C:\\WORK"},
        {runMd, "MD C:\\NO\\SUB", 2, "C:\\WORK"},
        {runRd, "RD", 2, "C:\\WORK"},
        {runRd, "RD C:\\EMPTY", 0, "C:\\WORK"},
        {runRd, "RD C:\\TEMP", 2, "C:\\WORK"}, // not empty
        {runRd, "RD C:\\WORK", 2, "C:\\WORK"}, // has a subdirectory and is current
        {runRd, "RD C:\\NONE", 2, "C:\\WORK"},
    };
    for (const DirectoryCase& c : cases) {
        CommandFixture f;
        prepare(f.desktop);
        EXPECT_EQ(f.run(c.handler, c.line), c.errorLevel) << c.line;
        EXPECT_EQ(f.desktop.currentDirectory, c.currentDirectory) << c.line;
    }
}

TEST(DirectoryCommands, MdAndRdChangeTheFileSystem) {
    CommandFixture f;
    prepare(f.desktop);
    EXPECT_EQ(f.run(runMd, "MD new"), 0);
    EXPECT_TRUE(f.desktop.isDirectory("C:\\WORK\\NEW"));
    EXPECT_EQ(f.run(runRd, "RD C:\\EMPTY"), 0);
    EXPECT_FALSE(f.desktop.isDirectory("C:\\EMPTY"));
    EXPECT_EQ(f.run(runRd, "RD C:\\TEMP"), 2);
    EXPECT_NE(f.desktop.file("C:\\TEMP\\A.TXT"), nullptr);
}

TEST(DirectoryCommands, EachDriveKeepsItsOwnCurrentDirectory) {
    CommandFixture f;
    prepare(f.desktop);
    f.run(runCd, "CD D:\\DATA");
    f.run(runCd, "CD C:");
    EXPECT_EQ(f.desktop.currentDirectory, "C:\\WORK");
    f.run(runCd, "CD D:");
    EXPECT_EQ(f.desktop.currentDirectory, "D:\\DATA");
    // The current directory of another drive cannot be removed either.
    EXPECT_EQ(f.run(runRd, "RD C:\\WORK\\SUB"), 0);
    f.run(runCd, "CD C:\\EMPTY");
    EXPECT_EQ(f.run(runRd, "RD D:\\DATA"), 2);
}

} // namespace
} // namespace zemok::test
