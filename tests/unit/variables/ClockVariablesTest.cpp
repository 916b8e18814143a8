// $TIME and $DATE set the (virtual) clock and are never stored; malformed texts change nothing.
#include "variables/ClockVariables.h"
#include "platform/sim/SimProcess.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

// A failed field yields 0, yet the text still moves past the separator if there is one: "x:30"
// leaves "30". With '\0' as separator the text is left as it was. A leading blank is accepted and
// a trailing " PM" is not, and "$1F" is read as hexadecimal, 16+15 = 31.
TEST(DateTimeField, TakesOneNumberFromTheFront) {
    struct Case {
        const char* text;
        char separator;
        int number;
        bool failed;
        const char* rest;
    };
    const Case cases[] = {
        {"17:05:00", ':', 17, false, "05:00"},
        {" 8:30", ':', 8, false, "30"},
        {"30", ':', 0, true, "30"},  // no separator: empty field, rest unchanged
        {":30", ':', 0, true, "30"}, // empty field before the separator
        {"x:30", ':', 0, true, "30"},
        {"00", '\0', 0, false, "00"}, // without a separator the field is the whole rest
        {"00 PM", '\0', 0, true, "00 PM"},
        {"$1F", '\0', 31, false, "$1F"},
        {"", '\0', 0, true, ""},
    };
    for (const Case& c : cases) {
        std::string_view rest = c.text;
        // Reset for each case, so that a failure in one row cannot be taken for a failure in the
        // next.
        bool failed = false;
        EXPECT_EQ(takeDateTimeField(rest, c.separator, failed), c.number) << c.text;
        EXPECT_EQ(failed, c.failed) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

class ClockVariables : public ::testing::Test {
  protected:
    // Members are constructed in the order they are declared, so desktop, process and interpreter
    // must stay in that order: each is built from the one before it.
    ClockVariables() : process(desktop), interpreter(process.platform()) {
        interpreter.state.variables = std::make_unique<VariableStore>();
    }
    std::string read(const char* name) { return evaluateName(interpreter, name).str(); }
    void set(const char* name, const char* value) { setVariable(interpreter, name, value); }

    sim::SimDesktop desktop;
    sim::SimProcess process;
    Interpreter interpreter;
};

TEST_F(ClockVariables, SettingMovesTheClockAndStoresNothing) {
    set("$TIME", "8:30:00");
    // Values read back have no leading zeros, so 8:30:00 comes back as 8:30:0.
    EXPECT_EQ(read("$TIME"), "8:30:0");
    // The text has no hundredths; setting the time puts them to zero.
    EXPECT_EQ(desktop.dateTimeNow().hundredths, 0);
    set("$date", "2/29/1996");
    EXPECT_EQ(read("$DATE"), "2/29/1996");
    EXPECT_EQ(read("$DAY"), "5"); // Thursday
    // Sixteen hours after 8:30 is 0:30 of the next day, and since the date was set to February 29,
    // that day is March 1.
    desktop.advanceTo(desktop.nowMs + 16 * 3600 * 1000);
    EXPECT_EQ(read("$DATE"), "3/1/1996");
    EXPECT_EQ(read("$TIME"), "0:30:0");
    // -1 means that the store has no such variable, so the values read above came from the clock.
    EXPECT_EQ(interpreter.state.variables->findVariable("$TIME"), -1);
    EXPECT_EQ(interpreter.state.variables->findVariable("$DATE"), -1);
}

TEST_F(ClockVariables, MalformedOrRefusedTextsChangeNothing) {
    // A value other than zero, so the check at the end would notice a refused text that set the
    // error level as well as one that cleared it.
    interpreter.state.errorLevel = 7;
    const char* times[] = {"8:30", "8:30:00 PM", "8:30:00 ", "25:00:00", "8:60:00", "a:b:c", ""};
    for (const char* text : times)
        set("$TIME", text);
    // The order is month, day, year: "1996/2/29" fails for that reason, "2/30/1996" because
    // February has no such day, and "2/29/96" shows that a two-digit year is not completed to
    // 1996.
    const char* dates[] = {"1996/2/29", "2/29/96", "2/30/1996", "13/1/1996", "2/29", "2/29/1996x"};
    for (const char* text : dates)
        set("$DATE", text);
    // This is the time the simulated clock starts with; virtual time does not pass by itself
    // between the calls.
    EXPECT_EQ(read("$TIME"), "9:5:30");
    EXPECT_EQ(read("$DATE"), "3/7/1996");
    EXPECT_EQ(interpreter.state.errorLevel, 7);
    EXPECT_EQ(interpreter.state.variables->count(), 0u);
}

TEST_F(ClockVariables, ASystemThatRefusesEveryChangeIsSilent) {
    // Both texts below are well formed and would be accepted otherwise, so the unchanged clock
    // comes from the system's refusal and not from parsing.
    desktop.refusesClockChanges = true;
    set("$TIME", "12:00:00");
    set("$DATE", "1/1/2000");
    EXPECT_EQ(read("$TIME"), "9:5:30");
    EXPECT_EQ(read("$DATE"), "3/7/1996");
}

TEST_F(ClockVariables, AValueReadCanBeSetAgainUnchanged) {
    desktop.advanceTo(3 * 3600 * 1000 + 1500);
    // Both are read before the first change. The other values set in between make sure that the
    // clock has really moved, so the final checks cannot pass just because setting did nothing.
    std::string date = read("$DATE"), time = read("$TIME");
    set("$TIME", "1:2:3");
    set("$DATE", "1/1/2001");
    set("$TIME", time.c_str());
    set("$DATE", date.c_str());
    // The date was put back after the time, so these checks also show that setting one leaves the
    // other alone.
    EXPECT_EQ(read("$DATE"), date);
    EXPECT_EQ(read("$TIME"), time);
}

} // namespace
} // namespace zemok
