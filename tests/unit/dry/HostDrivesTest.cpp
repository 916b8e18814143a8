// A host directory seen as drive C: the script works on copies, the host keeps its files unless
// the changes are asked to be written back, and then gets exactly the run's changes.
#include "dry/DryFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace zemok::dry::test {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

struct HostDriveRun : ::testing::Test {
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
    const Lines script = {"IF EXIST C:\\DATA\\KEEP.TXT SET $SEEN=yes", "DEL C:\\DATA\\OLD.TXT",
                          "COPY C:\\DATA\\KEEP.TXT C:\\DATA\\NEW.TXT", "MD C:\\OUT",
                          "SET C:\\APP.INI|Main|Mode=%$SEEN%"};
};

TEST_F(HostDriveRun, TheScriptSeesTheHostFilesAndTheHostKeepsThem) {
    DryCase c(scenario(false), script);
    EXPECT_TRUE(c.saw("5: SET C:\\APP.INI|Main|Mode=yes => 0"));
    EXPECT_TRUE(c.saw("    file deleted C:\\DATA\\OLD.TXT"));
    EXPECT_EQ(contentOf(host / "data" / "old.txt"), "old\r\n");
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
    EXPECT_FALSE(fs::exists(host / "data" / "NEW.TXT.zemok-dry.tmp")) << "no half-written file is left";
}

TEST_F(HostDriveRun, TwoHostNamesThatAreOneDosNameAreRefused) {
    write(host / "DATA" / "KEEP.TXT", "other\r\n");
    if (fs::exists(host / "data" / "keep.txt") && fs::exists(host / "DATA" / "KEEP.TXT") &&
        fs::equivalent(host / "data", host / "DATA"))
        GTEST_SKIP() << "the host file system ignores letter case";
    EXPECT_THROW(DryCase(scenario(false), script), InputError);
}

} // namespace
} // namespace zemok::dry::test
