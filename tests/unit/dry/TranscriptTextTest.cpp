// A run of transcript lines read as one text is those lines, each ended by a newline, whether
// they were made text already or are made text by the read, with every effect where it belongs.
#include "dry/Transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace zemok::dry {
namespace {

std::string joined(Transcript& transcript, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t i = first; i < end; ++i)
        text += std::string(transcript.line(i)) + "\n";
    return text;
}

TEST(TranscriptText, ARunOfLinesReadsAsTheLinesEachEndedByANewline) {
    Transcript transcript, lineByLine;
    for (Transcript* t : {&transcript, &lineByLine}) {
        t->block(0, "start");
        for (int i = 1; i <= 40; ++i) {
            t->lineStarts(i, i, i % 5 ? "INC $I" : "REM a\tb");
            t->lineRan(0);
            if (i % 4 == 0) t->effect(i, "effect " + std::to_string(i));
        }
    }
    std::size_t size = transcript.size();
    ASSERT_EQ(size, lineByLine.size());
    EXPECT_EQ(transcript.text(0, 0), "");
    EXPECT_EQ(transcript.text(3, 3), "");
    EXPECT_EQ(transcript.text(0, 1), "[0:00:00.000] start\n");
    EXPECT_EQ(transcript.text(0, size), joined(lineByLine, 0, size)); // all made text by the read
    EXPECT_EQ(transcript.text(7, size - 2), joined(lineByLine, 7, size - 2));

    transcript.lineStarts(41, 41, "GOTO LOOP");
    transcript.lineRan(3); // kept, not yet text
    lineByLine.lineStarts(41, 41, "GOTO LOOP");
    lineByLine.lineRan(3);
    EXPECT_EQ(transcript.size(), size + 1);
    EXPECT_EQ(transcript.text(size - 1, size + 1), joined(lineByLine, size - 1, size + 1));
    EXPECT_EQ(transcript.text(size, size + 1), "[0:00:00.041] 41: GOTO LOOP => 3\n");
}

} // namespace
} // namespace zemok::dry
