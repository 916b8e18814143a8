// The script file's reader: whatever its stamp said of the file's size, every line is read, and
// the end is found.
#include "base/ScriptFile.h"
#include "check/CheckerTest.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A file that hands out at most `most` bytes a read, so a line's end falls between two reads.
class TrickleFile : public MemoryFile {
  public:
    TrickleFile(std::string bytes, std::size_t most) : MemoryFile(std::move(bytes)), most_(most) {}
    long read(char* buffer, std::size_t size) override { return MemoryFile::read(buffer, std::min(size, most_)); }

  private:
    std::size_t most_;
};

// Lines end at CR LF, LF or a lone CR, wherever the reads of the file end; a line keeps its first
// 255 characters and the rest of it is skipped, and its length in the file counts them all.
TEST(ScriptFile, LinesEndWhereverTheReadsOfTheFileEnd) {
    const std::string longLine(5000, 'x');
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}, {2, 2}},
        {"LF and a lone CR", "ab\ncd\ref", {"ab", "cd", "ef"}, {2, 2, 2}},
        {"empty lines", "\r\n\r\r\n\nz", {"", "", "", "", "z"}, {0, 0, 0, 0, 1}},
        {"CR LF then CR", "a\r\n\rb\r\n", {"a", "", "b"}, {1, 0, 1}},
        {"a long line", "a\r\n" + longLine + "\r\nb\r\n", {"a", longLine.substr(0, 255), "b"}, {1, 5000, 1}},
    };
    for (const auto& c : cases) {
        for (std::size_t most : {1u, 2u, 3u, 7u, 4096u}) {
            ScriptFile file(std::make_unique<TrickleFile>(c.text, most));
            std::vector<std::string> lines;
            std::vector<std::size_t> lengths;
            ShortString line;
            while (!file.atEnd()) {
                ASSERT_TRUE(file.readLine(line)) << c.what;
                lines.push_back(line.str());
                lengths.push_back(file.lastLineLength());
            }
            EXPECT_EQ(lines, c.lines) << c.what << ", reads of " << most;
            EXPECT_EQ(lengths, c.lengths) << c.what << ", reads of " << most;
        }
    }
}

} // namespace
} // namespace zemok::test
