// DEL and RENAME: the access-denied retry, the system's codes, and the two-name split.
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

TEST(DelCommand, ReadOnlyFileIsDeletedAfterItsAttributesAreCleared) {
    CommandFixture f;
    f.desktop.addFile("C:\\DATA\\RO.TXT", "x");
    f.desktop.file("C:\\DATA\\RO.TXT")->attributes = 0x07; // read-only, hidden, system
    EXPECT_EQ(f.run("DEL C:\\DATA\\RO.TXT"), 0);
    EXPECT_EQ(f.desktop.file("C:\\DATA\\RO.TXT"), nullptr);
}

TEST(DelCommand, ErrorLevelIsTheSystemsCode) {
    struct Case {
        const char* line;
        int errorLevel;
    } const cases[] = {
        {"DEL C:\\DATA\\A.TXT", 0},    {"DEL a.txt", 2}, // relative to C:\, where there is none
        {"DEL C:\\DATA\\NONE.TXT", 2}, {"DEL C:\\NODIR\\A.TXT", 3},
        {"DEL C:\\DATA", 5}, // a directory is refused
    };
    for (const Case& c : cases) {
        CommandFixture f;
        f.desktop.addFile("C:\\DATA\\A.TXT", "x");
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
    }
}

TEST(DelCommand, FileStillRefusedKeepsItsChangedAttributes) {
    CommandFixture f;
    f.desktop.addFile("C:\\OPEN.TXT", "x");
    sim::SimFile* file = f.desktop.file("C:\\OPEN.TXT");
    file->attributes = 0x21;
    file->lockedForWriting = true;
    EXPECT_EQ(f.run("DEL C:\\OPEN.TXT"), 5);
    ASSERT_NE(f.desktop.file("C:\\OPEN.TXT"), nullptr);
    EXPECT_EQ(f.desktop.file("C:\\OPEN.TXT")->attributes, 0x20u);
}

TEST(DelCommand, WithoutArgumentStoresTheFailedDeletionsCode) {
    CommandFixture f;
    f.desktop.addFile("C:\\A.TXT", "x");
    int level = f.run("DEL");
    EXPECT_NE(level, 0);
    EXPECT_NE(level, untouchedErrorLevel);
    EXPECT_NE(f.desktop.file("C:\\A.TXT"), nullptr);
}

TEST(RenameCommand, ErrorLevelsAndResults) {
    struct Case {
        const char* line;
        int errorLevel;
        const char* renamedTo; // where the content of C:\A.TXT is afterwards
    } const cases[] = {
        {"RENAME C:\\A.TXT C:\\B.TXT", 0, "C:\\B.TXT"},
        {"RENAME a.txt b.txt", 0, "C:\\B.TXT"},
        {"RENAME C:\\A.TXT C:\\SUB\\A.TXT", 0, "C:\\SUB\\A.TXT"}, // a move on the same drive
        {"RENAME C:\\A.TXT new name.txt", 0, "C:\\NEW NAME.TXT"}, // the rest, blanks included
        {"RENAME C:\\A.TXT C:\\OLD.TXT", 3, "C:\\A.TXT"},         // onto an existing file
        {"RENAME C:\\A.TXT D:\\A.TXT", 3, "C:\\A.TXT"},           // across drives
        {"RENAME C:\\A.TXT C:\\NODIR\\A.TXT", 3, "C:\\A.TXT"},
        {"RENAME C:\\NONE.TXT C:\\B.TXT", 3, "C:\\A.TXT"},
        {"RENAME C:\\A.TXT", 2, "C:\\A.TXT"},
        {"RENAME", 2, "C:\\A.TXT"},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        f.desktop.addFile("C:\\A.TXT", "content");
        f.desktop.addFile("C:\\OLD.TXT", "old");
        f.desktop.addDirectory("C:\\SUB");
        f.desktop.addDirectory("D:\\");
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        ASSERT_NE(f.desktop.file(c.renamedTo), nullptr) << c.line;
        EXPECT_EQ(f.desktop.file(c.renamedTo)->data, "content") << c.line;
        EXPECT_EQ(f.desktop.file("C:\\OLD.TXT")->data, "old") << c.line;
    }
}

// A rename stays under one root: on a network the root is the share, so two shares of one
// server, or one share name on two servers, are two roots.
TEST(RenameCommand, OnANetworkTheShareIsTheRoot) {
    struct Case {
        const char* line;
        int errorLevel;
        const char* renamedTo;
    } const cases[] = {
        {"RENAME \\\\SRV1\\DATA\\A.TXT \\\\SRV1\\DATA\\SUB\\B.TXT", 0, "\\\\SRV1\\DATA\\SUB\\B.TXT"},
        {"RENAME \\\\srv1\\data\\a.txt \\\\SRV1\\DATA\\B.TXT", 0, "\\\\SRV1\\DATA\\B.TXT"},
        {"RENAME \\\\SRV1\\DATA\\A.TXT \\\\SRV2\\DATA\\A.TXT", 3, "\\\\SRV1\\DATA\\A.TXT"},
        {"RENAME \\\\SRV1\\DATA\\A.TXT \\\\SRV1\\OTHER\\A.TXT", 3, "\\\\SRV1\\DATA\\A.TXT"},
        {"RENAME \\\\SRV1\\DATA\\A.TXT C:\\A.TXT", 3, "\\\\SRV1\\DATA\\A.TXT"},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        f.desktop.addFile("\\\\SRV1\\DATA\\A.TXT", "content");
        for (const char* dir : {"\\\\SRV1\\DATA\\SUB", "\\\\SRV2\\DATA", "\\\\SRV1\\OTHER"})
            f.desktop.addDirectory(dir);
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        ASSERT_NE(f.desktop.file(c.renamedTo), nullptr) << c.line;
        EXPECT_EQ(f.desktop.file(c.renamedTo)->data, "content") << c.line;
    }
}

} // namespace
} // namespace zemok::test
