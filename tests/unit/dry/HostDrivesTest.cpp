// A host directory seen as drive C: the script works on copies, the host keeps its files unless
// the changes are asked to be written back, and then gets exactly the run's changes.
#include "dry/DryFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace zemok::dry::test {
namespace {

namespace fs = std::filesystem;

// Runs scripts on temporary host directories mapped as drive C and compares the host's files
// before and after write-back. Each fixture builds its tree in SetUp, names it in the scenario
// text and deletes it in TearDown. Constructing a DryCase runs the script on copies; the host is
// expected to change at the later writeBack call, whose report lists changes and failures. The
// second fixture puts a folder and links to it beside the mapped one, to see that nothing gets
// out. Contents are read in binary, so line ends count.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Parents are created first because a file stream makes no directories; binary mode keeps "\r\n"
// as given, so byte comparisons hold.
void write(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

struct HostDriveRun : ::testing::Test {
    // The random part keeps overlapping runs, or a directory left by an aborted one, from sharing
    // files.
    fs::path host = fs::temp_directory_path() / ("zemok-dry-host-" + std::to_string(std::random_device{}()));
    void SetUp() override {
        write(host / "data" / "keep.txt", "kept\r\n");
        write(host / "data" / "old.txt", "old\r\n");
        write(host / "app.ini", "[Main]\r\nMode=slow\r\n");
    }
    void TearDown() override { fs::remove_all(host); }
    std::string scenario(bool writeBack) {
        return "[drives]\nC = " + host.string() + "\n[run]\nwrite back = " + (writeBack ? "yes" : "no") + "\n";
    }
    // $SEEN is set only if the run finds the host's keep.txt under its upper-case name, and the
    // last line stores it, so Mode=yes in app.ini proves that the lookup worked.
    const Lines script = {"IF EXIST C:\\DATA\\KEEP.TXT SET $SEEN=yes", "DEL C:\\DATA\\OLD.TXT",
                          "COPY C:\\DATA\\KEEP.TXT C:\\DATA\\NEW.TXT", "MD C:\\OUT",
                          "SET C:\\APP.INI|Main|Mode=%$SEEN%"};
};

TEST_F(HostDriveRun, TheScriptSeesTheHostFilesAndTheHostKeepsThem) {
    DryCase c(scenario(false), script);
    EXPECT_TRUE(c.saw("5: SET C:\\APP.INI|Main|Mode=yes => 0"));
    EXPECT_TRUE(c.saw("    file deleted C:\\DATA\\OLD.TXT"));
    EXPECT_EQ(contentOf(host / "data" / "old.txt"), "old\r\n");
    // Both spellings are tried because on a host that respects case DATA and data are different
    // directories.
    EXPECT_FALSE(fs::exists(host / "DATA" / "NEW.TXT") || fs::exists(host / "data" / "NEW.TXT"));
    EXPECT_FALSE(fs::exists(host / "OUT"));
    EXPECT_EQ(contentOf(host / "app.ini"), "[Main]\r\nMode=slow\r\n");
}

TEST_F(HostDriveRun, WritingBackGivesTheHostTheRunsChangesOnly) {
    DryCase c(scenario(true), script);
    HostDrives::WriteBack report = c.run->writeBack();
    EXPECT_EQ(report.failures, Lines{});
    EXPECT_EQ(report.changes.front(), "removed " + (host / "data" / "old.txt").string());
    EXPECT_FALSE(fs::exists(host / "data" / "old.txt"));
    // The new file lands in the existing lower-case data directory, while its own name keeps the
    // upper case the script gave it.
    EXPECT_EQ(contentOf(host / "data" / "NEW.TXT"), "kept\r\n");
    EXPECT_TRUE(fs::is_directory(host / "OUT"));
    EXPECT_EQ(contentOf(host / "app.ini"), "[Main]\r\nMode=yes\r\n");
    EXPECT_EQ(contentOf(host / "data" / "keep.txt"), "kept\r\n");
    EXPECT_FALSE(fs::exists(host / "WINDOWS")) << "the desktop's own directories stay on the desktop";
}

// The host changed meanwhile: a directory stands where the copy's file is to go. That change is
// reported as refused; the others are still made.
TEST_F(HostDriveRun, AChangeTheHostRefusesIsReportedAndTheOthersAreMade) {
    DryCase c(scenario(true), script);
    fs::create_directories(host / "data" / "NEW.TXT" / "inside");
    HostDrives::WriteBack report = c.run->writeBack();
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].rfind("made " + (host / "data" / "NEW.TXT").string() + ": ", 0), 0u)
        << report.failures[0];
    EXPECT_FALSE(fs::exists(host / "data" / "old.txt"));
    EXPECT_EQ(contentOf(host / "app.ini"), "[Main]\r\nMode=yes\r\n");
    for (const fs::directory_entry& entry : fs::directory_iterator(host / "data"))
        EXPECT_EQ(entry.path().filename().string().find("zemok-dry"), std::string::npos) << "a half-written file";
}

// The temporary file a write goes through has a short name of its own: a target may take all
// the 255 bytes a host name has.
TEST_F(HostDriveRun, AFileOfTheLongestNameTheHostTakesIsWrittenBack) {
    DryCase c(scenario(true), {"REM"});
    for (std::size_t length : {241, 242, 250, 255}) {
        std::string name(length - 4, 'L');
        c.run->desktop().addFile("C:\\DATA\\" + name + ".TXT", "long\r\n");
        HostDrives::WriteBack report = c.run->writeBack();
        EXPECT_EQ(report.failures, Lines{}) << length;
        EXPECT_EQ(contentOf(host / "data" / (name + ".TXT")), "long\r\n") << length;
    }
}

TEST_F(HostDriveRun, TwoHostNamesThatAreOneDosNameAreRefused) {
    // Where case counts, this makes a second directory beside data, and both are C:\DATA to the
    // script; elsewhere it overwrites keep.txt and the test is skipped.
    write(host / "DATA" / "KEEP.TXT", "other\r\n");
    if (fs::exists(host / "data" / "keep.txt") && fs::exists(host / "DATA" / "KEEP.TXT") &&
        fs::equivalent(host / "data", host / "DATA"))
        GTEST_SKIP() << "the host file system ignores letter case";
    EXPECT_THROW(DryCase(scenario(false), script), InputError);
}

// Every file and directory under `top`, with a file's bytes and a link's target.
std::map<std::string, std::string> treeOf(const fs::path& top) {
    std::map<std::string, std::string> tree;
    for (fs::recursive_directory_iterator it(top), end; it != end; ++it) {
        std::string name = fs::relative(it->path(), top).string();
        // Links are tested first because is_regular_file follows them and would lead to the
        // target's bytes being stored instead.
        if (it->is_symlink())
            tree[name] = "-> " + fs::read_symlink(it->path()).string();
        else
            tree[name] = it->is_regular_file() ? contentOf(it->path()) : "/";
    }
    return tree;
}

// A script from someone else on a real host folder with a link to a folder beside it: every name
// that tries to leave (by "..", by "/", by the link) stays inside, or is refused and named.
struct WriteBackEscape : ::testing::Test {
    fs::path top = fs::temp_directory_path() / ("zemok-dry-escape-" + std::to_string(std::random_device{}()));
    // Must stay declared after top, since members are initialized in order of declaration.
    fs::path host = top / "c";
    void SetUp() override {
        write(host / "KEEP.TXT", "kept\r\n");
        write(top / "outside" / "THERE.TXT", "there\r\n");
        // A relative target is resolved from the link's own directory, so this one leads to
        // top/outside.
        fs::create_directory_symlink("../outside", host / "OUT");
        fs::create_symlink("../outside/THERE.TXT", host / "LINK.TXT");
    }
    void TearDown() override { fs::remove_all(top); }
    std::string scenario() { return "[drives]\nC = " + host.string() + "\n[run]\nwrite back = yes\n"; }
    std::map<std::string, std::string> outsideHost() {
        auto tree = treeOf(top);
        // erase returns the next entry, so the loop steps on by itself only past entries it keeps;
        // the key "c" lacks the slash and stays.
        for (auto it = tree.begin(); it != tree.end();)
            it = it->first.rfind("c/", 0) == 0 ? tree.erase(it) : std::next(it);
        return tree;
    }
};

TEST_F(WriteBackEscape, NamesThatClimbOrUseSlashesStayInTheMappedFolder) {
    auto before = outsideHost();
    // Climbing stops at the root: C:\A/../../SLASH.TXT goes into A and back to the root, and the
    // second ".." changes nothing, which gives C:\SLASH.TXT. /ABS.TXT starts at the root of the
    // current drive.
    DryCase c(scenario(), {"SET C:\\..\\..\\ESCAPED.INI|S|K=v", "COPY C:\\KEEP.TXT C:\\A/../../SLASH.TXT",
                           "COPY C:\\KEEP.TXT /ABS.TXT", "MD C:\\NEW/../../UP", "SET .\\LOCAL.INI|S|K=local",
                           "SET $R=%C:\\LOCAL.INI|S|K%"});
    EXPECT_TRUE(c.saw("    ini C:\\ESCAPED.INI|S|K = \"v\""));
    EXPECT_TRUE(c.saw("    file copied C:\\KEEP.TXT to C:\\SLASH.TXT (6 bytes)"));
    EXPECT_TRUE(c.saw("6: SET $R=local => 0")) << "a name relative to the current directory is that file";
    HostDrives::WriteBack report = c.run->writeBack();
    EXPECT_EQ(report.failures, Lines{});
    EXPECT_EQ(contentOf(host / "ESCAPED.INI"), "[S]\r\nK=v\r\n");
    EXPECT_EQ(contentOf(host / "SLASH.TXT"), "kept\r\n");
    EXPECT_EQ(contentOf(host / "ABS.TXT"), "kept\r\n");
    EXPECT_TRUE(fs::is_directory(host / "UP"));
    EXPECT_EQ(contentOf(host / "LOCAL.INI"), "[S]\r\nK=local\r\n");
    EXPECT_EQ(outsideHost(), before);
}

TEST_F(WriteBackEscape, WriteBackNeverGoesThroughALinkAndNamesWhatItRefused) {
    auto before = outsideHost();
    DryCase c(scenario(), {"MD C:\\OUT", "COPY C:\\KEEP.TXT C:\\OUT\\IN.TXT", "COPY C:\\KEEP.TXT C:\\LINK.TXT",
                           "COPY C:\\KEEP.TXT C:\\FINE.TXT"});
    // Inside the run the copy succeeds; the refusal comes with writeBack, where the host's links
    // matter.
    EXPECT_TRUE(c.saw("2: COPY C:\\KEEP.TXT C:\\OUT\\IN.TXT => 0"));
    HostDrives::WriteBack report = c.run->writeBack();
    std::string link = (host / "OUT").string();
    std::string linkFile = (host / "LINK.TXT").string();
    // The failures do not follow the script, which names OUT before LINK.TXT. IN.TXT is refused on
    // account of the link above it, so the message names OUT as the cause.
    EXPECT_EQ(report.failures, (Lines{"made " + linkFile + ": refused: it would go through the link " + linkFile,
                                      "made " + link + ": refused: it would go through the link " + link,
                                      "made " + link + "/IN.TXT: refused: it would go through the link " + link}));
    EXPECT_EQ(report.changes.front(), "made " + (host / "FINE.TXT").string());
    EXPECT_EQ(contentOf(host / "FINE.TXT"), "kept\r\n");
    EXPECT_EQ(outsideHost(), before);
    EXPECT_EQ(fs::read_symlink(host / "LINK.TXT"), "../outside/THERE.TXT");
}

// A drive's directory reached through a link is refused when the link leads out of the folder it
// stands in, as a link below a drive's root is never followed; one that stays inside is a name.
TEST_F(WriteBackEscape, ADriveWhoseRootIsALinkLeavingItsFolderIsRefused) {
    fs::create_directory(host / "SUB");
    fs::create_directory_symlink("SUB", host / "INNER");
    struct Row {
        std::string drive;
        bool refused;
    } const rows[] = {
        {"c/OUT", true},
        {(host / "OUT").string(), true},
        {"c/OUT/../c", true},
        {"c/INNER", false},
        {"c/./INNER", false},
        {"outside", false},
        {(host / "INNER").string(), false},
    };
    for (const Row& row : rows) {
        std::string text = "[drives]\nE = " + row.drive + "\n";
        auto stage = [&] { DryCase(text, {"COPY E:\\THERE.TXT E:\\COPY.TXT"}, "", top.string()); };
        if (row.refused)
            EXPECT_THROW(stage(), InputError) << row.drive;
        else
            EXPECT_NO_THROW(stage()) << row.drive;
    }
}

// A stale temporary file of an earlier write-back that is a link is removed, not written through.
TEST_F(WriteBackEscape, ALinkUnderTheTemporaryNameIsNotFollowed) {
    auto before = outsideHost();
    fs::create_symlink("../outside/THERE.TXT", host / ".zemok-dry-0.tmp");
    DryCase c(scenario(), {"COPY C:\\KEEP.TXT C:\\NEW.TXT"});
    EXPECT_EQ(c.run->writeBack().failures, Lines{});
    EXPECT_EQ(contentOf(host / "NEW.TXT"), "kept\r\n");
    EXPECT_EQ(outsideHost(), before);
}

} // namespace
} // namespace zemok::dry::test
