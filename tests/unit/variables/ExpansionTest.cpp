/*
 * Checks how percent references in a script line turn into text. The fixture builds one
 * interpreter on a simulated desktop and seeds its variable store; tests then expand whole lines,
 * or ask evaluateName for a single name. Two routes are held to the same answers: expandLine,
 * which works from the text, and an ExpansionPlan, which is built once from the line and can be
 * run again after values change.
 */
#include "variables/Expansion.h"
#include "platform/sim/SimProcess.h"
#include "variables/SetVariable.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

class ExpansionTest : public ::testing::Test {
  protected:
    ExpansionTest() : process(desktop), interpreter(process.platform()) {
        // The store must exist before the set calls below. "=1" and "=2" are the names under which
        // %1 and %2 find their values.
        interpreter.state.variables = std::make_unique<VariableStore>();
        set("$A", "x");
        set("$B", "y");
        set("=1", "A");
        set("=2", "B");
        set("$P", "%$A%");
    }
    void set(const char* name, const char* value) { setVariable(interpreter, name, value); }
    std::string expand(const std::string& line) { return expandLine(interpreter, line).str(); }
    // A line of a script in memory is expanded from its plan: it must give what expansion gives.
    std::string expandByPlan(const ExpansionPlan& plan) {
        // Starts non-empty, so a plan that appended to its target instead of replacing it would
        // fail every comparison.
        ShortString out("left over");
        plan.expandInto(interpreter, out);
        return out.str();
    }

    // Declaration order matters: process is constructed from desktop, and interpreter from
    // process.
    sim::SimDesktop desktop;
    sim::SimProcess process;
    Interpreter interpreter;
};

TEST_F(ExpansionTest, ExpandsReferencesByTheDocumentedRules) {
    struct Case {
        const char* line;
        const char* expanded;
    };
    // A value goes in as it stands: $P holds "%$A%" and is not expanded again. A parameter takes
    // one digit, so "%12" is %1, giving "A", followed by a literal 2.
    const Case cases[] = {
        {"%$A%%$B%", "xy"}, {"%%$A%", "%$A%"}, {"%$a%", "x"},  {"100%", "100%"},       {"50% off", "50% off"},
        {"a%b", "ab"},      {"%%", "%"},       {"%1%2", "AB"}, {"%12", "A2"},          {"[%$P%]", "[%$A%]"},
        {"%$UNSET%", ""},   {"%$X %", ""},     {"%", "%"},     {"no refs", "no refs"}, {"%3", ""},
        {"%$VER%", "228"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(expand(c.line), c.expanded) << "line '" << c.line << "'";
        EXPECT_EQ(expandByPlan(ExpansionPlan(c.line)), c.expanded) << "plan of line '" << c.line << "'";
    }
}

// A plan holds where the names stand, never their values: each run of it reads them anew.
TEST_F(ExpansionTest, APlanPutsInTheValuesOfTheTimeItRuns) {
    ExpansionPlan plan("IF %$A%==>%1 GOTO %$new%");
    // $NEW is still unset here, so its place is empty and the space before it stays.
    EXPECT_EQ(expandByPlan(plan), "IF x==>A GOTO ");
    set("$A", "41");
    set("=1", "$7");
    set("$NEW", "DONE");
    EXPECT_EQ(expandByPlan(plan), "IF 41==>$7 GOTO DONE");
    set("$A", "");
    EXPECT_EQ(expandByPlan(plan), "IF ==>$7 GOTO DONE");
}

TEST_F(ExpansionTest, ResultIsCutTo255Characters) {
    set("$LONG", std::string(200, 'v').c_str());
    // 400 characters are asked for: the first value fits whole, and 55 characters of the second.
    EXPECT_EQ(expand("%$LONG%%$LONG%").size(), 255u);
    EXPECT_EQ(expandByPlan(ExpansionPlan("%$LONG%%$LONG%")), expand("%$LONG%%$LONG%"));
}

TEST_F(ExpansionTest, BuiltInsAnswerBeforeTheStore) {
    set("$VER", "999");
    EXPECT_EQ(evaluateName(interpreter, "$VER").str(), "228");
    EXPECT_EQ(evaluateName(interpreter, "$DATE").str(), "3/7/1996");
    EXPECT_EQ(evaluateName(interpreter, "$TIME").str(), "9:5:30");
    // Days count from Sunday as 1.
    EXPECT_EQ(evaluateName(interpreter, "$DAY").str(), "5"); // Thursday
    EXPECT_EQ(evaluateName(interpreter, "$CD").str(), "C:\\");
    EXPECT_EQ(evaluateName(interpreter, "$INSTANCE").str(), "1");
    interpreter.state.errorLevel = -3;
    EXPECT_EQ(evaluateName(interpreter, "$ERRORLEVEL").str(), "-3");
}

TEST_F(ExpansionTest, EnvironmentAnswersNamesNothingElseKnows) {
    EXPECT_EQ(expand("%path%"), "C:\\WINDOWS;C:\\DOS");
    // The dollar sign is part of the name, so $PATH does not reach the environment's PATH.
    EXPECT_EQ(expand("%$PATH%"), "");
    set("PATH", "mine");
    EXPECT_EQ(expand("%PATH%"), "mine");
    EXPECT_EQ(expand("%TEM%"), ""); // a prefix of a name is not the name
}

TEST_F(ExpansionTest, ValNamesAnotherNameAndItsChainsEnd) {
    set("$VAL", "$A");
    EXPECT_EQ(expand("%$VAL%"), "x");
    set("$VAL", "$DATE");
    EXPECT_EQ(expand("%$VAL%"), "3/7/1996");
    set("$VAL", "$val");
    EXPECT_EQ(expand("%$VAL%"), ""); // names itself: the empty text, not endless recursion
}

TEST_F(ExpansionTest, TimeMovesWithTheVirtualClock) {
    // The clock starts at 9:05:30 on 3/7/1996, so 15 hours in milliseconds carries it past
    // midnight.
    desktop.advanceTo(3600u * 1000u * 15u); // fifteen hours later: next day, 0:05:30
    EXPECT_EQ(evaluateName(interpreter, "$DATE").str(), "3/8/1996");
    EXPECT_EQ(evaluateName(interpreter, "$TIME").str(), "0:5:30");
    EXPECT_EQ(evaluateName(interpreter, "$DAY").str(), "6");
}

} // namespace
} // namespace zemok
