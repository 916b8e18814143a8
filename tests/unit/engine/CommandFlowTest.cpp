// What the handlers of the run loop's own commands tell the loop, seen through the command table.
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Runs single lines through a CommandFixture and checks what the handlers leave for the run loop:
// the flow value, the rest of the line, the source position and the control and interpreter flags.
// The loop itself takes no part, so IF does not carry out its then part and GOTO does not look for
// its label; they just record what is to follow.
TEST(CommandFlow, IfLeavesItsThenPartForTheLoopOnlyWhenTheConditionHolds) {
    struct Case {
        const char* line;
        Flow flow;
        const char* nextLine; // line.line afterwards, for RunThenPart
    };
    const Case cases[] = {
        {"IF a==a REM yes", Flow::RunThenPart, "REM yes"},
        {"IF NOT a==b REM yes", Flow::RunThenPart, "REM yes"},
        {"IF a==b REM yes", Flow::Next, nullptr},
        {"IF ERRORLEVEL 78 REM yes", Flow::Next, nullptr}, // the sentinel is 77
        {"IF ERRORLEVEL 77 REM yes", Flow::RunThenPart, "REM yes"},
        {"IF WINDOW", Flow::Next, nullptr}, // malformed: false with and without NOT
        {"IF NOT WINDOW", Flow::Next, nullptr},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        f.run(c.line);
        EXPECT_EQ(f.flow, c.flow) << c.line;
        // A null nextLine means that the flow alone is checked.
        if (c.nextLine) {
            EXPECT_EQ(f.line.line.str(), c.nextLine) << c.line;
        }
    }
}

TEST(CommandFlow, GotoRewindsTheSourceAndStartsTheLabelSearch) {
    CommandFixture f;
    f.source.lines = {"REM a", ":there"};
    // Stands past both lines, so that the rewind to 0 can be seen.
    f.source.next = 2;
    f.run("GOTO There");
    EXPECT_EQ(f.flow, Flow::Next);
    EXPECT_EQ(f.source.rewinds, 1);
    EXPECT_EQ(f.source.next, 0u);
    EXPECT_TRUE(f.control.labelSearch);
    EXPECT_EQ(f.control.labelTarget.str(), "THERE");
    EXPECT_EQ(f.interpreter.state.errorLevel, untouchedErrorLevel);
}

TEST(CommandFlow, TraceAndExitSetTheirSwitches) {
    CommandFixture f;
    f.run("TRACE");
    EXPECT_TRUE(f.control.traceOn);
    f.run("TRACE off");
    EXPECT_FALSE(f.control.traceOn);
    // EXIT raises a flag and leaves the flow at Next, so the loop has to look at exitRequested.
    f.run("EXIT");
    EXPECT_TRUE(f.interpreter.state.exitRequested);
    EXPECT_EQ(f.flow, Flow::Next);
}

} // namespace
} // namespace zemok::test
