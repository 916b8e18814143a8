// Kept lines come back as they were kept, in order, across the blocks they fill, also a line
// longer than a block, and the store takes more lines once it has been drained.
#include "dry/KeptLines.h"

#include <gtest/gtest.h>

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

void keep(KeptLines& kept, const Taken& line) {
    kept.keep({line.startMs, line.number, line.errorLevel, static_cast<std::uint32_t>(line.bytes.size()),
               line.whole ? 1u : 0u},
              line.bytes);
}

std::vector<Taken> drain(KeptLines& kept) {
    std::vector<Taken> taken;
    kept.drain([&](const KeptLines::Line& line, std::string_view bytes) {
        taken.push_back({line.startMs, line.number, line.errorLevel, line.whole != 0, std::string(bytes)});
    });
    return taken;
}

TEST(KeptLines, LinesComeBackInOrderAcrossBlocksAndAfterADrain) {
    KeptLines kept;
    std::vector<Taken> lines;
    for (int i = 0; i < 60000; ++i) // some 2.5 MB: three blocks
        lines.push_back({static_cast<std::uint64_t>(i) * 7, i, i % 5, i % 9 == 0, "line " + std::to_string(i)});
    lines.push_back({1, 2, 3, false, std::string(3 << 20, 'x')}); // a block of its own
    lines.push_back({4, 5, 6, true, ""});
    for (const Taken& line : lines)
        keep(kept, line);
    EXPECT_EQ(kept.count(), lines.size());
    EXPECT_EQ(drain(kept), lines);
    EXPECT_EQ(kept.count(), 0u);
    EXPECT_TRUE(drain(kept).empty());

    std::vector<Taken> more = {{9, 10, 0, false, "INC $I"}, {9, 11, 0, true, "[0:00:00.009]     effect"}};
    for (const Taken& line : more)
        keep(kept, line);
    EXPECT_EQ(kept.count(), 2u);
    EXPECT_EQ(drain(kept), more);
}

} // namespace
} // namespace zemok::dry
