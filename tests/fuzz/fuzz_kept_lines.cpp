// The transcript's kept lines driven by any bytes: lines begun, kept with their own text or with
// another one shown in its place (also longer than any line), begun and never kept, lines kept
// whole, and drains at any point. Every drain gives back exactly the lines kept since the last,
// in order, however each line's text was kept against the one its number showed before.
#include "FuzzCheck.h"
#include "dry/KeptLines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Kept {
    std::uint64_t startMs;
    std::int32_t number, errorLevel;
    bool whole;
    std::string bytes;
};

// Reads the input a byte at a time; past its end every byte is 0.
struct Input {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    bool more() const { return at < size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
    // A text of up to `most` bytes: mostly letters of a small set, so texts share stretches.
    std::string text(std::size_t most) {
        std::size_t length = next() % (most + 1);
        std::string out;
        for (std::size_t i = 0; i < length; ++i) {
            std::uint8_t byte = next();
            out += byte < 200 ? static_cast<char>('a' + byte % 3) : static_cast<char>(byte);
        }
        return out;
    }
};

void drainAndCompare(zemok::dry::KeptLines& kept, std::vector<Kept>& expected) {
    std::size_t i = 0;
    FUZZ_CHECK(kept.count() == expected.size());
    kept.drain([&](const zemok::dry::KeptLines::Line& line, std::string_view bytes) {
        FUZZ_CHECK(i < expected.size());
        const Kept& want = expected[i++];
        FUZZ_CHECK(line.whole == want.whole && bytes == want.bytes);
        if (!want.whole)
            FUZZ_CHECK(line.startMs == want.startMs && line.number == want.number &&
                       line.errorLevel == want.errorLevel);
    });
    FUZZ_CHECK(i == expected.size());
    FUZZ_CHECK(kept.count() == 0);
    expected.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zemok::dry::KeptLines kept;
    std::vector<Kept> expected;
    Input input{data, size};
    std::uint64_t ms = 0;
    bool begun = false;
    Kept line{};
    // A few numbers, two of them 256 apart (they share a place), and one far off.
    const std::int32_t numbers[] = {1, 2, 3, 259, 70000, -1, 2000000000, 4};
    while (input.more()) {
        std::uint8_t op = input.next();
        switch (op % 6) {
        case 0: // a line begins
        case 1:
            if (op & 0x40) ms += input.next();
            line = {ms, numbers[(op >> 3) % 8], 0, false, input.text(op & 0x80 ? 255 : 40)};
            kept.beginLine(line.startMs, line.number, line.bytes);
            FUZZ_CHECK(kept.begunText() == line.bytes);
            begun = true;
            break;
        case 2: // it has run
            if (!begun) break;
            line.errorLevel = static_cast<std::int16_t>(input.next() << 8 | input.next()) >> (op >> 4);
            kept.keepLine(line.errorLevel);
            expected.push_back(line);
            begun = false;
            break;
        case 3: // it has run and shows another text
            if (!begun) break;
            line.bytes = op & 0x80 ? std::string(256 + input.next(), '*') : input.text(40);
            kept.keepLine(0, line.bytes);
            expected.push_back(line);
            begun = false;
            break;
        case 4: // a line kept whole; it may come while a line is begun (an effect made text early)
            expected.push_back({0, 0, 0, true, input.text(60)});
            kept.keepWhole(expected.back().bytes);
            break;
        default:
            drainAndCompare(kept, expected);
            if (begun) FUZZ_CHECK(kept.begunText() == line.bytes);
            break;
        }
    }
    drainAndCompare(kept, expected);
    return 0;
}
