// The file services' contract: directory search with wildcards, attributes and read-only files,
// deleting and renaming open and read-only files, and the current directory of each drive.
#include "ContractFixture.h"
#include "platform/WinApiValues.h"

#include <algorithm>
#include <cctype>

namespace zemok::contract {

using namespace zemok::winapi;
using Names = std::set<std::string>;

std::string upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is defined for EOF and unsigned char
    // values: a byte above 0x7F in a plain signed char would reach it as a negative number.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return text;
}

namespace {

class FileContract : public Contract {
  protected:
    // Gathers the names in a set, so a comparison does not depend on the order in which the
    // backend reports them. Upper case does the same for letter case: the rows below can be
    // written in capitals whatever spelling comes back.
    Names search(const std::string& pattern) {
        Names found;
        platform.files.findEntries(path(pattern), 0x3F, [&](const std::string& name) {
            found.insert(upper(name));
            return true;
        });
        return found;
    }
};

TEST_F(FileContract, SearchWithWildcards) {
    // The work directory starts empty, so these four files and the directory's own "." and ".."
    // entries are what a search can meet, and the rows can compare whole sets.
    for (const char* name : {"A.TXT", "B.DOC", "LONGNAME.TXT", "NOEXT"})
        makeFile(name);
    // "?" stands for one character, so "?.TXT" takes A.TXT and leaves LONGNAME.TXT. "*.*" asks for
    // no real dot: NOEXT answers to it just as to "*". The lower-case patterns check that matching
    // ignores case, and "MISSING.*" must leave the set empty.
    struct Row {
        const char* pattern;
        Names found;
    } const rows[] = {
        {"*.TXT", {"A.TXT", "LONGNAME.TXT"}},
        {"?.TXT", {"A.TXT"}},
        {"LONG*", {"LONGNAME.TXT"}},
        {"*.*", {".", "..", "A.TXT", "B.DOC", "LONGNAME.TXT", "NOEXT"}},
        {"*", {".", "..", "A.TXT", "B.DOC", "LONGNAME.TXT", "NOEXT"}},
        {"noext", {"NOEXT"}},
        {"b.doc", {"B.DOC"}},
        {"MISSING.*", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(search(row.pattern), row.found) << row.pattern;
}

TEST_F(FileContract, AttributesAndReadOnlyFiles) {
    makeFile("RO.TXT");
    ASSERT_TRUE(platform.dos.setAttributes(path("RO.TXT"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    std::optional<unsigned> attributes = platform.dos.fileAttributes(path("RO.TXT"));
    ASSERT_TRUE(attributes);
    // Tested bit by bit, since the archive bit was set along with the read-only one and a file
    // system may report others.
    EXPECT_TRUE(*attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(*attributes & FILE_ATTRIBUTE_DIRECTORY);
    std::optional<unsigned> ofDirectory = platform.dos.fileAttributes(dir);
    ASSERT_TRUE(ofDirectory);
    EXPECT_TRUE(*ofDirectory & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(platform.dos.fileAttributes(path("NONE.TXT")));

    // deleteFile answers with an error code, 0 for success, while renameFile answers with a bool.
    // The refused delete must also leave the file in place, which the next line checks.
    EXPECT_EQ(platform.dos.deleteFile(path("RO.TXT")), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(exists("RO.TXT"));
    EXPECT_TRUE(platform.dos.renameFile(path("RO.TXT"), path("RO2.TXT"))); // a rename is no write
    // The read-only attribute goes with the file to its new name, so it has to be cleared on
    // RO2.TXT before the delete can succeed.
    ASSERT_TRUE(platform.dos.setAttributes(path("RO2.TXT"), FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(platform.dos.deleteFile(path("RO2.TXT")), 0);
    EXPECT_FALSE(exists("RO2.TXT"));
}

TEST_F(FileContract, DeleteAnswers) {
    makeFile("A.TXT");
    platform.dos.makeDirectory(path("SUB"));
    // The codes tell a missing file from a missing directory on the way to it: NONE.TXT in an
    // existing directory gives "file not found", the same kind of name below NODIR gives "path not
    // found". SUB is refused though it is empty, because deleteFile is for files.
    struct Row {
        std::string name;
        int result;
    } const rows[] = {
        {path("NONE.TXT"), ERROR_FILE_NOT_FOUND},
        {path("NODIR\\A.TXT"), ERROR_PATH_NOT_FOUND},
        {path("SUB"), ERROR_ACCESS_DENIED},
        {path("A.TXT"), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform.dos.deleteFile(row.name), row.result) << row.name;
}

TEST_F(FileContract, RenameAnswers) {
    makeFile("A.TXT", "a");
    makeFile("OLD.TXT", "old");
    platform.dos.makeDirectory(path("SUB"));
    // The rows run in order on the same files and build on each other. The refused renames must
    // leave A.TXT where it is, or the fourth row has nothing to move; the fifth then takes the
    // file out of SUB as B.TXT. Reordering them changes the expected answers.
    struct Row {
        const char* from;
        const char* to;
        bool renamed;
    } const rows[] = {
        {"A.TXT", "OLD.TXT", false},                                     // onto an existing file
        {"NONE.TXT", "B.TXT", false},                                    // no such file
        {"A.TXT", "NODIR\\A.TXT", false}, {"A.TXT", "SUB\\A.TXT", true}, // a move to another directory
        {"SUB\\A.TXT", "B.TXT", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform.dos.renameFile(path(row.from), path(row.to)), row.renamed) << row.from << " " << row.to;
    EXPECT_TRUE(exists("B.TXT"));
    EXPECT_FALSE(exists("A.TXT"));
}

// The copier's replacement puts a whole copy in place: into a directory that is there, "/" and
// "\\" alike, never into one that is missing (the copy would be lost).
TEST_F(FileContract, ReplaceAnswers) {
    makeFile("OLD.TXT", "old");
    platform.dos.makeDirectory(path("SUB"));
    struct Row {
        std::string to;
        bool replaced;
    } const rows[] = {
        {path("NODIR\\X.TXT"), false}, {path("NODIR/X.TXT"), false}, {path("SUB"), false},
        {path("SUB/NEW.TXT"), true},   {path("OLD.TXT"), true},
    };
    for (const Row& row : rows) {
        std::optional<std::string> scratch = platform.copier.createScratchFile(dir + "\\");
        ASSERT_TRUE(scratch) << row.to;
        EXPECT_EQ(platform.copier.replaceFile(*scratch, row.to), row.replaced) << row.to;
        if (!row.replaced) {
            EXPECT_EQ(platform.dos.deleteFile(*scratch), 0) << row.to;
        }
    }
    EXPECT_TRUE(exists("SUB\\NEW.TXT"));
    EXPECT_FALSE(exists("NODIR"));
}

// A file this program reads is held open: it can be neither deleted nor renamed meanwhile.
TEST_F(FileContract, AnOpenFileIsNeitherDeletedNorRenamed) {
    makeFile("OPEN.TXT");
    std::unique_ptr<InputFile> reader = platform.files.openRead(path("OPEN.TXT"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(platform.dos.deleteFile(path("OPEN.TXT")), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(platform.dos.renameFile(path("OPEN.TXT"), path("MOVED.TXT")));
    // Releasing the reader is the one thing that changes between the refused rename and the same
    // rename succeeding.
    reader.reset();
    EXPECT_TRUE(platform.dos.renameFile(path("OPEN.TXT"), path("MOVED.TXT")));
}

TEST_F(FileContract, CurrentDirectoryOfEachDrive) {
    // The current directory belongs to the whole process under Win32, so it is kept here and put
    // back at the end for the tests that follow.
    std::string start = platform.dos.currentDirectory();
    ASSERT_TRUE(platform.dos.changeDirectory(dir));
    EXPECT_EQ(upper(platform.dos.currentDirectory()), upper(dir));
    EXPECT_EQ(platform.dos.currentDrive(), upper(dir)[0]);
    // A failed change must leave the current directory as it was, which the next line checks.
    EXPECT_FALSE(platform.dos.changeDirectory(path("MISSING")));
    EXPECT_EQ(upper(platform.dos.currentDirectory()), upper(dir));
    EXPECT_FALSE(platform.dos.drivePresent('Q'));
    ASSERT_TRUE(platform.dos.drivePresent('Z'));
    // Another drive made current, and back: the first drive is in its own current directory again.
    platform.dos.selectDrive('Z');
    EXPECT_EQ(platform.dos.currentDrive(), 'Z');
    platform.dos.selectDrive(dir[0]);
    EXPECT_EQ(upper(platform.dos.currentDirectory()), upper(dir));
    platform.dos.changeDirectory(start);
}

// The current directory is the full name of what was entered, in the case it was written in:
// neither the case of the directory on disk nor upper case. A relative name, "..", a name from
// the drive's root and one after "X:" all build on the current directory as it was entered, its
// drive letter too.
TEST_F(FileContract, TheCurrentDirectoryKeepsTheCaseItWasEnteredIn) {
    ASSERT_TRUE(platform.dos.makeDirectory(path("Sub")));
    ASSERT_TRUE(platform.dos.makeDirectory(path("Sub\\Deep")));
    std::string start = platform.dos.currentDirectory();
    const std::string lowerDrive(1, static_cast<char>(std::tolower(static_cast<unsigned char>(dir[0]))));
    const std::string belowDrive = dir.substr(1); // ":\..."
    const struct {
        std::string name, current;
    } rows[] = {
        {dir, dir},
        {"sUB", dir + "\\sUB"}, // another case than on disk
        {"DEEP\\", dir + "\\sUB\\DEEP"},
        {"..", dir + "\\sUB"},
        {"..\\sub\\.\\deep", dir + "\\sub\\deep"},
        {lowerDrive + belowDrive + "\\SUB", lowerDrive + belowDrive + "\\SUB"},
        {dir.substr(2) + "\\Sub\\dEEP", lowerDrive + belowDrive + "\\Sub\\dEEP"}, // from the drive's root
        {lowerDrive + ":..", lowerDrive + belowDrive + "\\Sub"},
        {dir.substr(0, 1) + ":deep", lowerDrive + belowDrive + "\\Sub\\deep"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(platform.dos.changeDirectory(row.name)) << row.name;
        EXPECT_EQ(platform.dos.currentDirectory(), row.current) << row.name;
    }
    platform.dos.changeDirectory(start);
}

TEST_F(FileContract, ExistenceStampsAndReading) {
    makeFile("A.TXT", "hello");
    FileSystem& files = platform.files;
    std::optional<std::string> full = files.existingFile(path("A.TXT"));
    ASSERT_TRUE(full);
    EXPECT_EQ(upper(*full), upper(path("A.TXT")));
    EXPECT_FALSE(files.existingFile(dir)); // a directory is no file
    EXPECT_FALSE(files.existingFile(path("NONE.TXT")));
    EXPECT_FALSE(files.fileStamp(path("NONE.TXT")));

    std::optional<FileStamp> before = files.fileStamp(path("A.TXT"));
    ASSERT_TRUE(before);
    // 5 characters and 2 for the line end make 7.
    EXPECT_EQ(before->size, 7u); // "hello" and CR LF
    std::unique_ptr<InputFile> reader = files.openRead(path("A.TXT"));
    ASSERT_TRUE(reader);
    char buffer[16] = {};
    // 16 bytes are asked for and 7 come back: a short count is the rest of the file, and the end
    // shows as 0 on the next read.
    EXPECT_EQ(reader->read(buffer, sizeof buffer), 7);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(reader->read(buffer, sizeof buffer), 0); // at the end
    EXPECT_TRUE(reader->rewind());
    EXPECT_EQ(reader->read(buffer, 2), 2);
    // The reader is let go before the file is opened again for appending, so the two do not meet
    // on one file.
    reader.reset();
    makeFile("A.TXT", "more"); // appended
    std::optional<FileStamp> after = files.fileStamp(path("A.TXT"));
    ASSERT_TRUE(after);
    // 7 bytes from before, then "more" and CR LF, 6 bytes: 13. A makeFile that replaced the text
    // would give 6.
    EXPECT_EQ(after->size, 13u);
    EXPECT_FALSE(*after == *before);
    EXPECT_FALSE(files.openRead(path("NONE.TXT")));
}

// An open file tells its own stamp through itself: the same while nothing changes it, another
// once another program writes to it, and another once its name is taken behind the system's back
// (by the host under Wine, while the file is held open): moved, it is not as it was; removed, no
// name leads to it any more.
TEST_F(FileContract, AnOpenFileTellsItsOwnStamp) {
    makeFile("A.TXT", "hello");
    std::unique_ptr<InputFile> reader = platform.files.openRead(path("A.TXT"));
    ASSERT_TRUE(reader);
    std::optional<OpenFileStamp> opened = reader->openStamp();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->size, 7u);
    EXPECT_TRUE(opened->named);
    std::optional<FileStamp> byName = platform.files.fileStamp(path("A.TXT"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(opened->lastWrite, byName->lastWrite);
    char buffer[16];
    EXPECT_EQ(reader->read(buffer, sizeof buffer), 7);
    EXPECT_TRUE(reader->rewind());
    std::optional<OpenFileStamp> read = reader->openStamp(); // reading changes nothing
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == *opened);

    makeFile("A.TXT", "more");
    std::optional<OpenFileStamp> written = reader->openStamp();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size, 13u);
    EXPECT_TRUE(written->named);
    EXPECT_FALSE(*written == *opened);

    if (!behindTheSystem(path("A.TXT"), path("MOVED.TXT"))) {
        std::printf("  [not here] only the host under Wine moves a file Windows holds open\n");
        return;
    }
    std::optional<OpenFileStamp> moved = reader->openStamp();
    ASSERT_TRUE(moved);
    EXPECT_FALSE(*moved == *written);
    EXPECT_FALSE(exists("A.TXT"));
    ASSERT_TRUE(behindTheSystem(path("MOVED.TXT")));
    std::optional<OpenFileStamp> removed = reader->openStamp();
    ASSERT_TRUE(removed);
    EXPECT_FALSE(removed->named);
    EXPECT_FALSE(exists("MOVED.TXT"));
}

// The name a file is found under, made full as the system makes every name before using it.
TEST_F(FileContract, NamesAreMadeFullAsWindowsMakesThem) {
    makeFile("A.TXT");
    ASSERT_TRUE(platform.dos.makeDirectory(path("SUB")));
    std::string start = platform.dos.currentDirectory();
    ASSERT_TRUE(platform.dos.changeDirectory(dir));
    const std::string full = upper(path("A.TXT"));
    const std::string drive = dir.substr(0, 2), belowRoot = dir.substr(2); // "C:", "\..."
    const std::string rows[] = {
        dir + "\\A.TXT",
        dir + "/A.TXT",
        dir + "\\\\A.TXT", // a run of separators is one
        dir + "\\SUB\\..\\A.TXT",
        dir + "\\SUB/../A.TXT",
        dir + "\\.\\A.TXT",
        dir + "\\A.TXT.",
        dir + "\\A.TXT. . ",
        dir + "\\SUB.\\..\\A.TXT",
        "A.TXT",
        ".\\A.TXT",
        "SUB\\..\\A.TXT",
        drive + "A.TXT",                                        // the drive's current directory
        belowRoot + "\\A.TXT",                                  // the current drive's root
        drive + "\\..\\..\\" + belowRoot.substr(1) + "\\A.TXT", // no climb above the root
        dir + "\\A.TXT" + std::string(1, '\0') + "\\..\\B",     // a name ends at its NUL
    };
    for (const std::string& name : rows) {
        std::optional<std::string> found = platform.files.existingFile(name);
        EXPECT_EQ(found ? upper(*found) : "<none>", full) << name;
    }
    platform.dos.changeDirectory(start);
}

TEST_F(FileContract, WildcardsMatchAsTheDirectorySearchDoes) {
    for (const char* name : {"README", "AB.TXT", "ABC.DOC", "X.Y.Z"})
        makeFile(name);
    struct Row {
        const char* pattern;
        Names found;
    } const rows[] = {
        {"A?.TXT", {"AB.TXT"}},   {"*B*", {"AB.TXT", "ABC.DOC"}},
        {"README.*", {"README"}}, // a name without a dot matches as if it ended in "."
        {"*.Z", {"X.Y.Z"}},       {"*.Y", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(search(row.pattern), row.found) << row.pattern;
}

TEST_F(FileContract, ADirectoryNameEndsAtItsNul) {
    EXPECT_TRUE(platform.dos.makeDirectory(path("NEW") + std::string(1, '\0') + "DIR"));
    std::optional<unsigned> attributes = platform.dos.fileAttributes(path("NEW"));
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Hidden, system and read-only files are found like any other.
TEST_F(FileContract, SearchFindsFilesWhateverTheirAttributes) {
    makeFile("HIDDEN.TXT");
    makeFile("RO.TXT");
    ASSERT_TRUE(platform.dos.setAttributes(path("HIDDEN.TXT"), 0x06)); // hidden and system
    ASSERT_TRUE(platform.dos.setAttributes(path("RO.TXT"), FILE_ATTRIBUTE_READONLY));
    // The parentheses around Names{...} are needed: the preprocessor would otherwise take the
    // comma inside the braces as separating macro arguments.
    EXPECT_EQ(search("*.TXT"), (Names{"HIDDEN.TXT", "RO.TXT"}));
}

} // namespace
} // namespace zemok::contract
