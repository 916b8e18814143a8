// The transcript keeps its lines in one text that grows as a long run writes them: every line
// reads back as it was written, in order, with its effects after it, however often it grew.
#include "dry/Transcript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zemok::dry {
namespace {

TEST(Transcript, ALongRunReadsBackLineForLineAndWritesTheSameLines) {
    Transcript transcript;
    std::vector<std::string> expected;
    transcript.block(0, "start");
    expected.push_back("[0:00:00.000] start");
    const std::string wide(255, 'x'); // a line at its longest, written as wide as it can be
    for (int i = 1; i <= 3000; ++i) {
        std::uint64_t ms = static_cast<std::uint64_t>(i) * 10;
        if (i % 100 == 0) transcript.effect(ms + 5, "effect " + std::to_string(i));
        std::string line = i % 2 ? "INC $I" : (i % 3 ? wide : "REM a\tb");
        transcript.lineStarts(ms, i, line);
        transcript.lineRan(i % 7);
        std::string shown = i % 2 ? line : (i % 3 ? wide : "REM a\\x09b");
        expected.push_back("[" + clockText(ms) + "] " + std::to_string(i) + ": " + shown + " => " +
                           std::to_string(i % 7));
        if (i % 100 == 0) expected.push_back("[" + clockText(ms + 5) + "]     effect " + std::to_string(i));
    }
    transcript.note("a note");
    expected.push_back("a note");

    ASSERT_EQ(transcript.lines(), expected);
    EXPECT_EQ(transcript.line(2), expected[2]);
    EXPECT_TRUE(transcript.contains("effect 3000"));
    EXPECT_FALSE(transcript.contains("effect 3001"));
    std::ostringstream written;
    transcript.write(written);
    std::string joined;
    for (const std::string& line : expected)
        joined += line + "\n";
    EXPECT_EQ(written.str(), joined);
}

// The lines are made text when one is read: a transcript read after every few lines (as the
// debug adapter reads it) counts and shows the same lines as one read only at the end.
TEST(Transcript, LinesReadWhileTheRunGoesOnAreTheLinesReadAtTheEnd) {
    Transcript readOften, readAtEnd;
    std::vector<std::string> expected;
    for (Transcript* transcript : {&readOften, &readAtEnd})
        transcript->block(0, "start");
    expected.push_back("[0:00:00.000] start");
    for (int i = 1; i <= 200; ++i) {
        for (Transcript* transcript : {&readOften, &readAtEnd}) {
            if (i % 7 == 0) transcript->effect(i, "effect " + std::to_string(i)); // the line's own
            transcript->lineStarts(i, i, "REM " + std::to_string(i));
            transcript->lineRan(0);
        }
        expected.push_back("[" + clockText(i) + "] " + std::to_string(i) + ": REM " + std::to_string(i) + " => 0");
        if (i % 7 == 0) expected.push_back("[" + clockText(i) + "]     effect " + std::to_string(i));
        if (i % 3 == 0) {
            ASSERT_EQ(readOften.size(), expected.size()) << "after line " << i;
            EXPECT_EQ(readOften.line(expected.size() - 1), expected.back()) << "after line " << i;
        }
        if (i % 50 == 0) {
            EXPECT_TRUE(readOften.contains("REM " + std::to_string(i)));
        }
    }
    for (Transcript* transcript : {&readOften, &readAtEnd})
        transcript->note("a note");
    expected.push_back("a note");
    EXPECT_EQ(readOften.lines(), expected);
    EXPECT_EQ(readAtEnd.lines(), expected);
}

TEST(Transcript, MaskingAfterTheRunRewritesEveryLineAndTheTextGoesOn) {
    Transcript transcript;
    transcript.lineStarts(0, 1, "NETADD X: \\\\S\\A secret");
    transcript.lineRan(0);
    transcript.lineStarts(0, 2, "REM secret again");
    transcript.lineRan(0);
    transcript.maskAll([](const std::string& text) {
        std::string out = text;
        for (std::size_t at; (at = out.find("secret")) != std::string::npos;)
            out.replace(at, 6, "***");
        return out;
    });
    transcript.note("end");
    EXPECT_EQ(transcript.lines(), (std::vector<std::string>{"[0:00:00.000] 1: NETADD X: \\\\S\\A *** => 0",
                                                            "[0:00:00.000] 2: REM *** again => 0", "end"}));
}

} // namespace
} // namespace zemok::dry
