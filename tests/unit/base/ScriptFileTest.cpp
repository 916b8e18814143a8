// The script file's reader: whatever its stamp said of the file's size, every line is read, and
// the end is found.
#include "base/ScriptFile.h"
#include "check/CheckerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemok::test {
namespace {

// A file in memory that notes the size of every read asked of it.
class NotedFile : public MemoryFile {
  public:
    NotedFile(std::string bytes, std::vector<std::size_t>& asked) : MemoryFile(std::move(bytes)), asked_(asked) {}
    long read(char* buffer, std::size_t size) override {
        asked_.push_back(size);
        return MemoryFile::read(buffer, size);
    }

  private:
    std::vector<std::size_t>& asked_;
};

std::vector<std::string> allLines(ScriptFile& file) {
    std::vector<std::string> lines;
    ShortString line;
    while (!file.atEnd()) {
        EXPECT_TRUE(file.readLine(line));
        lines.push_back(line.str());
    }
    return lines;
}

TEST(ScriptFile, ReadsEveryLineWhateverTheStampSaidOfItsSize) {
    const std::string text = "SET $I=0\r\n:LOOP\r\nINC $I\r\nGOTO LOOP\r\n";
    const std::vector<std::string> expected{"SET $I=0", ":LOOP", "INC $I", "GOTO LOOP"};
    struct Case {
        const char* what;
        std::optional<std::uint64_t> stampSize;
    } cases[] = {
        {"no stamp", std::nullopt},       {"the stamp's size", text.size()}, {"grown since its stamp", 12},
        {"shrunk since its stamp", 5000}, {"empty at its stamp", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> asked;
        std::optional<FileStamp> stamp;
        if (c.stampSize) stamp = FileStamp{*c.stampSize, 1, 1};
        ScriptFile file(std::make_unique<NotedFile>(text, asked), stamp);
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(allLines(file), expected) << c.what << ", pass " << pass;
            ASSERT_TRUE(file.rewind());
        }
    }
}

// Where the stamp is right, a read after a rewind asks for the file's size: a system that fills a
// read to its size or the end then reads the file with one call.
TEST(ScriptFile, AReadAfterARewindAsksForTheStampedSize) {
    const std::string text = "REM a\r\nGOTO a\r\n";
    std::vector<std::size_t> asked;
    ScriptFile file(std::make_unique<NotedFile>(text, asked), FileStamp{text.size(), 1, 1});
    ShortString line;
    ASSERT_TRUE(file.readLine(line));
    ASSERT_TRUE(file.rewind());
    ASSERT_TRUE(file.readLine(line));
    EXPECT_EQ(line.str(), "REM a");
    EXPECT_EQ(asked, (std::vector<std::size_t>{text.size(), text.size()}));
}

} // namespace
} // namespace zemok::test
