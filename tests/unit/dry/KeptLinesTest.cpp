// Kept lines come back as they were kept, in order, across the blocks they fill, also a line
// longer than a block, and the store takes more lines once it has been drained. A line block keeps
// only what its text changed since its number's last one: every text still comes back whole,
// whatever it shares with the last (all, a front, a back, nothing), however the numbers share
// their places, and wherever a drain falls.
#include "dry/KeptLines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zemok::dry {
namespace {

struct Taken {
    std::uint64_t startMs;
    int number, errorLevel;
    bool whole;
    std::string bytes;
    bool operator==(const Taken& other) const {
        return startMs == other.startMs && number == other.number && errorLevel == other.errorLevel &&
               whole == other.whole && bytes == other.bytes;
    }
};

std::ostream& operator<<(std::ostream& out, const Taken& line) {
    return out << "{" << line.startMs << ", " << line.number << ", " << line.errorLevel << ", " << line.whole << ", \""
               << line.bytes << "\"}";
}

void keep(KeptLines& kept, const Taken& line) {
    if (line.whole) {
        kept.keepWhole(line.bytes);
        return;
    }
    kept.beginLine(line.startMs, line.number, line.bytes);
    kept.keepLine(line.errorLevel);
}

std::vector<Taken> drain(KeptLines& kept) {
    std::vector<Taken> taken;
    kept.drain([&](const KeptLines::Line& line, std::string_view bytes) {
        taken.push_back({line.startMs, line.number, line.errorLevel, line.whole, std::string(bytes)});
    });
    return taken;
}

TEST(KeptLines, LinesComeBackInOrderAcrossBlocksAndAfterADrain) {
    KeptLines kept;
    std::vector<Taken> lines;
    for (int i = 0; i < 60000; ++i) { // more than a block
        std::string text = "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), '.');
        if (i % 9 == 0)
            lines.push_back({0, 0, 0, true, text}); // a line kept whole has no clock, number or level
        else
            lines.push_back({static_cast<std::uint64_t>(i) * 7, i, i % 5, false, text});
    }
    lines.push_back({1, 2, 3, false, std::string(3 << 20, 'x')}); // a block of its own
    lines.push_back({0, 0, 0, true, ""});
    for (const Taken& line : lines)
        keep(kept, line);
    EXPECT_EQ(kept.count(), lines.size());
    EXPECT_EQ(drain(kept), lines);
    EXPECT_EQ(kept.count(), 0u);
    EXPECT_TRUE(drain(kept).empty());

    std::vector<Taken> more = {{9, 10, 0, false, "INC $I"}, {0, 0, 0, true, "[0:00:00.009]     effect"}};
    for (const Taken& line : more)
        keep(kept, line);
    EXPECT_EQ(kept.count(), 2u);
    EXPECT_EQ(drain(kept), more);
}

// Line 3's text against the one before it, and other numbers in between: the same one, one
// that grows or shrinks at the front, the back or inside, an empty one, one at its longest, and
// numbers 256 apart, which share a place.
TEST(KeptLines, EveryTextComesBackWholeWhateverItSharesWithTheLast) {
    const std::string longest(255, 'w');
    const std::vector<Taken> lines = {
        {0, 3, 0, false, "IF 9==>300000 GOTO DONE"},
        {0, 3, 0, false, "IF 10==>300000 GOTO DONE"},
        {0, 3, 0, false, "IF 10==>300000 GOTO DONE"},
        {0, 4, 0, false, "GOTO LOOP"},
        {0, 3, 0, false, "IF 11==>300000 GOTO DONE"},
        {5, 3, -3, false, "IF 11==>300000 GOTO DONE!"},
        {5, 3, 32767, false, "XIF 11==>300000 GOTO DONE!"},
        {4, 3, 0, false, "IF 11"},
        {4, 3, 0, false, ""},
        {4, 3, 0, false, "a"},
        {4, 259, 2, false, "a"}, // 259 takes the place of 3
        {4, 3, 0, false, "a"},
        {4, 3, 0, false, longest},
        {4, 3, 0, false, longest.substr(1) + "v"},
        {4, 3, 0, false, "w" + longest.substr(2) + "w"},
        {0, 1, 0, false, "SET $I=0"},
        {0, 2000000000, 0, false, "far away"},
        {0, -5, 0, false, "a line no script has"},
        {0, 3, 0, false,
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {0, 3, 0, false,
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
    };
    // A drain after every line and one at the end see the same lines.
    KeptLines drainedOften, drainedOnce;
    std::vector<Taken> often;
    for (const Taken& line : lines) {
        keep(drainedOften, line);
        keep(drainedOnce, line);
        for (const Taken& taken : drain(drainedOften))
            often.push_back(taken);
    }
    EXPECT_EQ(often, lines);
    EXPECT_EQ(drain(drainedOnce), lines);
}

// What a dry run does at a line's start and end: a text shown in its place (masked) is what the
// block shows, also one longer than any line, and the line after it starts from that text; a
// line that never ends leaves nothing; a drain between a line's start and its end takes the lines
// before it only.
TEST(KeptLines, ALineIsKeptAsItEndsWithTheTextItShows) {
    KeptLines kept;
    kept.beginLine(0, 1, "SET $PASSWORD=abc");
    EXPECT_EQ(kept.begunText(), "SET $PASSWORD=abc");
    kept.keepLine(0, "SET $PASSWORD=***");
    kept.beginLine(0, 1, "SET $PASSWORD=abc");
    kept.keepLine(0, "SET $PASSWORD=***");
    const std::string masked(300, '*');
    kept.beginLine(0, 2, "REM ab");
    kept.keepLine(0, masked);
    kept.beginLine(0, 2, "REM ab");
    kept.keepLine(0);
    kept.beginLine(7, 3, "RUN NEVER.EXE"); // the run ends inside it
    kept.beginLine(7, 3, "WAIT 1");
    EXPECT_EQ(kept.count(), 4u);
    EXPECT_EQ(drain(kept), (std::vector<Taken>{{0, 1, 0, false, "SET $PASSWORD=***"},
                                               {0, 1, 0, false, "SET $PASSWORD=***"},
                                               {0, 2, 0, false, masked},
                                               {0, 2, 0, false, "REM ab"}}));
    EXPECT_EQ(kept.begunText(), "WAIT 1");
    kept.keepLine(1);
    kept.beginLine(7, 3, "WAIT 1");
    kept.keepLine(0);
    EXPECT_EQ(drain(kept), (std::vector<Taken>{{7, 3, 1, false, "WAIT 1"}, {7, 3, 0, false, "WAIT 1"}}));
}

// The front and back two texts share, against a byte-by-byte count, for texts of every length up
// to two dozen that differ in one or two places or not at all.
TEST(TextChange, FrontAndBackAreWhatTheTextsShare) {
    std::mt19937 random(34);
    auto text = [&](std::size_t size) {
        std::string out(size, 'a');
        for (char& ch : out)
            ch = static_cast<char>('a' + random() % 3);
        return out;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string before = text(random() % 25), after = before;
        switch (random() % 4) {
        case 0: after.insert(random() % (after.size() + 1), text(1 + random() % 3)); break;
        case 1:
            if (!after.empty()) after.erase(random() % after.size(), 1 + random() % 3);
            break;
        case 2:
            if (!after.empty()) after[random() % after.size()] = 'z';
            break;
        default: break;
        }
        std::size_t shorter = std::min(before.size(), after.size()), front = 0, back = 0;
        while (front < shorter && before[front] == after[front])
            ++front;
        while (back < shorter - front && before[before.size() - 1 - back] == after[after.size() - 1 - back])
            ++back;
        TextChange change = changeBetween(before.data(), before.size(), after.data(), after.size());
        ASSERT_EQ(change.front, front) << '"' << before << "\" \"" << after << '"';
        ASSERT_EQ(change.back, back) << '"' << before << "\" \"" << after << '"';
        ASSERT_EQ(sameText(before.data(), after.data(), shorter), before.compare(0, shorter, after, 0, shorter) == 0);
    }
}

} // namespace
} // namespace zemok::dry
