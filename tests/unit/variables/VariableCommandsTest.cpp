// SET, INC and SPLIT, each line parsed as the run loop parses it and handed to its command.
#include "support/CommandFixture.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

// One interpreter on its own desktop, ready to run single lines through the command table.
struct Bench : test::CommandFixture {
    void set(const std::string& name, const std::string& value) { setVariable(interpreter, name, value); }
    // The stored value, or "<unset>" when the store holds no such name.
    std::string stored(const std::string& upperName) {
        int i = interpreter.state.variables->findVariable(upperName);
        return i < 0 ? "<unset>" : interpreter.state.variables->at(i).value.str();
    }
};

TEST(VariableCommands, SetSplitsNameAndValueAtTheFirstEquals) {
    struct Case {
        const char* line;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"SET $A=1", "$A", "1"},         {"set $b=Mixed Case", "$B", "Mixed Case"},
        {"SET $A=b=c", "$A", "b=c"},     {"SET $A=  x  ", "$A", "x"},
        {"SET $A = 1", "$A ", "1"}, // the blank belongs to the name
        {"SET $A = 1", "$A", "<unset>"}, {"SET=$A=1", "$A", "1"},
        {"SET $A", "$A", "<unset>"}, // no "="
        {"SET =x", "X", "<unset>"},  // leading "=" signs are not part of the argument
        {"SET", "", "<unset>"},
    };
    for (const Case& c : cases) {
        Bench fresh;
        fresh.run(c.line);
        EXPECT_EQ(fresh.stored(c.name), c.value) << c.line;
        EXPECT_EQ(fresh.interpreter.state.errorLevel, test::untouchedErrorLevel) << c.line;
    }
    Bench b;
    b.run("SET $A=1");
    b.run("SET $A=");
    EXPECT_EQ(b.stored("$A"), "<unset>");
    EXPECT_EQ(b.interpreter.state.variables->count(), 0u);
}

TEST(VariableCommands, IncAddsAStepOrReportsANonNumber) {
    struct Case {
        const char* start; // nullptr: $N unset
        const char* line;
        const char* result;
        int errorLevel;
    };
    const Case cases[] = {
        {"41", "INC $N", "42", 0},
        {"41", "inc $n", "42", 0},
        {"41", "INC $N -2", "39", 0},
        {"41", "INC $N $10", "57", 0},
        {"41", "INC $N -$1", "40", 0},
        {"41", "INC $N two", "42", 0},
        {"41", "INC $N 5 6", "42", 0}, // the step text "5 6" is no number
        {"41", "INC $N    3", "44", 0},
        {" 7", "INC $N", "8", 0},
        {"$FF", "INC $N", "256", 0},
        {"-1", "INC $N", "0", 0},
        {"2147483647", "INC $N", "-2147483648", 0},
        {"-2147483647", "INC $N -2", "2147483647", 0},
        {"-2147483648", "INC $N", "-2147483648", 2}, // its magnitude is past the number syntax
        {"7 ", "INC $N", "7 ", 2},
        {"x", "INC $N", "x", 2},
        {"2147483648", "INC $N", "2147483648", 2},
        {nullptr, "INC $N", "<unset>", 2},
        {"41", "INC", "41", 2},
    };
    for (const Case& c : cases) {
        Bench fresh;
        if (c.start) fresh.set("$N", c.start);
        fresh.run(c.line);
        EXPECT_EQ(fresh.stored("$N"), c.result) << "$N='" << (c.start ? c.start : "") << "' " << c.line;
        EXPECT_EQ(fresh.interpreter.state.errorLevel, c.errorLevel) << c.line;
    }
}

TEST(VariableCommands, SplitByPositionOrSeparator) {
    struct Case {
        const char* line;
        const char* p1; // "<unset>": deleted
        const char* p2;
    };
    const Case cases[] = {
        {"SPLIT $D /", "12", "31/1996"},
        {"SPLIT $D 3", "12/", "31/1996"},
        {"SPLIT $D 0", "<unset>", "12/31/1996"},
        {"SPLIT $D -5", "<unset>", "12/31/1996"},
        {"SPLIT $D 99", "12/31/1996", "<unset>"},
        {"SPLIT $D 10", "12/31/1996", "<unset>"},
        {"SPLIT $D 65539", "12/", "31/1996"}, // position in 16 bits: 3
        {"SPLIT $D $3", "12/", "31/1996"},
        {"SPLIT $D '3'", "12/", "1/1996"}, // quoted: the character "3"
        {"SPLIT $D \"/3\"", "12", "1/1996"},
        {"SPLIT $D '96x", "12/31/19", "<unset>"},    // the last character goes, whatever it is
        {"SPLIT $D 1996/", "<unset>", "12/31/1996"}, // not a number, not found
        {"SPLIT $D ''", "<unset>", "12/31/1996"},    // an empty separator is never found
        {"SPLIT $D '", "<unset>", "12/31/1996"},
        {"SPLIT $d /", "12", "31/1996"},
        {"SPLIT $S ' '", "John", "Smith"},
        {"SPLIT $S \" \"", "John", "Smith"},
        {"SPLIT $S 'n S'", "Joh", "mith"},
        {"SPLIT $S ' Smith'", "John", "<unset>"},
        {"SPLIT $S john", "<unset>", "John Smith"}, // exact comparison while ignoreCase is off
        {"SPLIT $UNSET /", "<unset>", "<unset>"},
        {"SPLIT $D", "old1", "old2"}, // no second word: nothing changes
        {"SPLIT", "old1", "old2"},
    };
    for (const Case& c : cases) {
        Bench fresh;
        fresh.set("$D", "12/31/1996");
        fresh.set("$S", "John Smith");
        fresh.set("$P1", "old1");
        fresh.set("$P2", "old2");
        fresh.run(c.line);
        EXPECT_EQ(fresh.stored("$P1"), c.p1) << c.line;
        EXPECT_EQ(fresh.stored("$P2"), c.p2) << c.line;
        EXPECT_EQ(fresh.interpreter.state.errorLevel, test::untouchedErrorLevel) << c.line;
    }
}

TEST(VariableCommands, SplitFollowsIgnoreCase) {
    Bench b;
    b.set("$S", "aXb");
    b.run("SPLIT $S x");
    EXPECT_EQ(b.stored("$P1"), "<unset>");
    EXPECT_EQ(b.stored("$P2"), "aXb");
    b.interpreter.state.ignoreCase = true;
    b.run("SPLIT $S x");
    EXPECT_EQ(b.stored("$P1"), "a");
    EXPECT_EQ(b.stored("$P2"), "b");
}

TEST(VariableCommands, WorkAlikeOnGlobalsIniReferencesAndBuiltIns) {
    Bench b;
    b.run("SET $$Count=5");
    int locks = b.desktop.atoms.locksTaken;
    b.run("INC $$COUNT"); // one hold of the globals' lock from the read to the publish
    EXPECT_EQ(b.desktop.atoms.locksTaken - locks, 1);
    EXPECT_FALSE(b.desktop.atoms.locked());
    b.run("SET MyApp|Stats|Runs=41");
    b.run("INC myapp|stats|runs 2");
    b.run("SPLIT $DATE /");
    EXPECT_EQ(evaluateName(b.interpreter, "$$count").str(), "6");
    EXPECT_EQ(b.desktop.profiles.fileText("MYAPP.INI"), "[Stats]\r\nRuns=43\r\n");
    EXPECT_EQ(b.stored("$P1"), "3");
    EXPECT_EQ(b.stored("$P2"), "7/1996");
    b.run("INC $ERRORLEVEL 5"); // a built-in reads (the sentinel 77) but is stored as a plain variable
    EXPECT_EQ(b.stored("$ERRORLEVEL"), std::to_string(test::untouchedErrorLevel + 5));
    EXPECT_EQ(b.interpreter.state.errorLevel, 0);
    b.run("SET $TIME=12:00:00");
    EXPECT_EQ(evaluateName(b.interpreter, "$TIME").str(), "12:0:0");
}

} // namespace
} // namespace zemok
