// COPY through the expanding copy: error levels, expansion, and an existing destination that
// survives every failed copy whole.
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Every file of the directory, to see that no scratch file is left behind.
std::vector<std::string> filesIn(sim::SimDesktop& desktop, const std::string& directory) {
    std::vector<std::string> names;
    // The name is joined to its directory and looked up again, and an entry for which file() finds
    // nothing is dropped, so a subdirectory does not count as a file.
    for (const std::string& name : desktop.entriesOf(directory))
        if (desktop.file(directory + "\\" + name)) names.push_back(name);
    return names;
}

using Names = std::vector<std::string>;

// Starting state for one copy. OLD.TXT is the only file put into C:\DST, so a test that finds
// exactly that name there afterwards knows that nothing was added or removed.
struct CopyFixture : CommandFixture {
    CopyFixture() {
        desktop.addFile("C:\\SRC\\A.TXT", "plain text");
        desktop.addFile("C:\\SRC\\SETUP.EX_", "SZDD...compressed");
        // The length is passed because the content holds a zero byte, at which a plain literal
        // would end after 19 characters. Those 19, the zero, 0x01 and the literal's own closing
        // zero make 22, and the table below uses the same count so that the two strings compare
        // equal.
        desktop.file("C:\\SRC\\SETUP.EX_")->expanded = std::string("MZ expanded program\0\x01", 22);
        desktop.addFile("C:\\DST\\OLD.TXT", "old content");
        desktop.addFile("C:\\WINDOWS\\WIN.CNF", "found on the path");
    }
};

TEST(CopyCommand, CopiesAndExpands) {
    struct Case {
        const char* line;
        const char* destination;
        // A std::string, not a const char*, since the expanded program contains a zero byte and
        // must be compared to its full length.
        std::string content;
    } const cases[] = {
        {"COPY C:\\SRC\\A.TXT C:\\DST\\B.TXT", "C:\\DST\\B.TXT", "plain text"},
        {"COPY C:\\SRC\\SETUP.EX_ C:\\DST\\SETUP.EXE", "C:\\DST\\SETUP.EXE",
         std::string("MZ expanded program\0\x01", 22)},
        {"COPY C:\\SRC\\A.TXT C:\\DST\\OLD.TXT", "C:\\DST\\OLD.TXT", "plain text"},
        {"COPY C:\\SRC\\A.TXT C:\\DST\\new name.txt", "C:\\DST\\NEW NAME.TXT", "plain text"},
        {"COPY C:\\SRC\\A.TXT C:\\DST/B.TXT", "C:\\DST\\B.TXT", "plain text"},
        {"COPY WIN.CNF C:\\DST\\W.CNF", "C:\\DST\\W.CNF", "found on the path"},
        {"COPY C:\\DST\\OLD.TXT C:\\DST\\OLD.TXT", "C:\\DST\\OLD.TXT", "old content"}, // onto itself
    };
    for (const Case& c : cases) {
        // A new desktop for each row, because the rows depend on the starting content: the third
        // one replaces OLD.TXT with "plain text", while the last one copies OLD.TXT onto itself
        // and expects "old content".
        CopyFixture f;
        EXPECT_EQ(f.run(c.line), 0) << c.line;
        ASSERT_NE(f.desktop.file(c.destination), nullptr) << c.line;
        EXPECT_EQ(f.desktop.file(c.destination)->data, c.content) << c.line;
        // The directory rightly holds different files from row to row, so no fixed list is
        // compared here; a leftover is looked for by the ZMK in its name.
        for (const std::string& name : filesIn(f.desktop, "C:\\DST"))
            EXPECT_EQ(name.find("ZMK"), std::string::npos);
    }
}

TEST(CopyCommand, CopyIntoTheCurrentDirectoryOfADrive) {
    CopyFixture f;
    f.desktop.addDirectory("D:\\WORK");
    // Gives drive D: a current directory other than its root. "D:B.TXT" has no backslash after the
    // colon, so it must become D:\WORK\B.TXT and not D:\B.TXT.
    f.desktop.driveDirectories['D'] = "D:\\WORK";
    EXPECT_EQ(f.run("COPY C:\\SRC\\A.TXT D:B.TXT"), 0);
    ASSERT_NE(f.desktop.file("D:\\WORK\\B.TXT"), nullptr);
    EXPECT_EQ(filesIn(f.desktop, "D:\\WORK"), Names{"B.TXT"});
}

TEST(CopyCommand, FailuresLeaveTheDestinationWholeAndNoScratchFile) {
    struct Case {
        const char* line;
        // 2 stands for a missing argument or a source that is not found, 3 for a destination that
        // cannot be written or a copy that breaks off.
        int errorLevel;
        bool failHalfWay;
    } const cases[] = {
        {"COPY C:\\SRC\\A.TXT", 2, false},
        {"COPY", 2, false},
        {"COPY C:\\SRC\\NONE.TXT C:\\DST\\OLD.TXT", 2, false},
        {"COPY C:\\SRC\\A.TXT C:\\DST", 3, false}, // a directory is not completed
        {"COPY C:\\SRC\\A.TXT C:\\DST\\", 3, false},
        {"COPY C:\\SRC\\A.TXT C:\\NODIR\\OLD.TXT", 3, false},
        {"COPY C:\\SRC\\A.TXT C:\\NODIR/OLD.TXT", 3, false}, // "/" separates as a backslash does
        {"COPY C:\\SRC\\A.TXT C:\\...\\OLD.TXT", 3, false},  // "..." is a directory's name, not there
        {"COPY C:\\SRC\\A.TXT C:\\DST\\OLD.TXT", 3, true},   // the copy fails half-way
        {"COPY C:\\SRC\\SETUP.EX_ C:\\DST\\OLD.TXT", 3, true},
    };
    for (const Case& c : cases) {
        CopyFixture f;
        // Armed only for the two rows whose source and destination are both usable. The first of
        // them returns 0 in CopiesAndExpands, so its 3 here comes from the interrupted copy alone.
        if (c.failHalfWay) f.desktop.failNextCopyAfter = 4;
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        EXPECT_EQ(f.desktop.file("C:\\DST\\OLD.TXT")->data, "old content") << c.line;
        // The whole list is compared, so a scratch file is noticed whatever its name is.
        EXPECT_EQ(filesIn(f.desktop, "C:\\DST"), Names{"OLD.TXT"}) << c.line;
        EXPECT_EQ(filesIn(f.desktop, "C:\\"), Names{}) << c.line;
    }
}

TEST(CopyCommand, ReadOnlyOrOpenDestinationIsNotReplaced) {
    // Both obstacles must end alike: level 3, the old content kept and no second file in the
    // directory. 0x21 is the read-only bit 0x01 together with the archive bit 0x20.
    for (bool readOnly : {true, false}) {
        CopyFixture f;
        sim::SimFile* old = f.desktop.file("C:\\DST\\OLD.TXT");
        if (readOnly)
            old->attributes = 0x21;
        else
            old->lockedForWriting = true;
        EXPECT_EQ(f.run("COPY C:\\SRC\\A.TXT C:\\DST\\OLD.TXT"), 3);
        // Looked up again by name instead of through the pointer taken before the run, so that the
        // check sees whatever file stands there now.
        EXPECT_EQ(f.desktop.file("C:\\DST\\OLD.TXT")->data, "old content");
        EXPECT_EQ(filesIn(f.desktop, "C:\\DST"), Names{"OLD.TXT"});
    }
}

TEST(CopyCommand, UnreadableSourceFailsAndCreatesNothing) {
    CopyFixture f;
    // The file exists but cannot be read, which gives 3; a source that does not exist gives 2.
    f.desktop.file("C:\\SRC\\A.TXT")->unreadable = true;
    EXPECT_EQ(f.run("COPY C:\\SRC\\A.TXT C:\\DST\\NEW.TXT"), 3);
    EXPECT_EQ(filesIn(f.desktop, "C:\\DST"), Names{"OLD.TXT"});
}

} // namespace
} // namespace zemok::test
