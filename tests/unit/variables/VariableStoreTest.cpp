#include "base/SystemMenuItems.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimProcess.h"
#include "support/FailingAllocations.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

class VariableStoreTest : public ::testing::Test {
  protected:
    VariableStoreTest() : process(desktop), interpreter(process.platform()) {
        interpreter.state.variables = std::make_unique<VariableStore>();
        // The help test appends its entry to this menu and expects setVariable to switch it, so
        // the handle must be in the state beforehand.
        interpreter.state.systemMenu = process.platform().windows.systemMenu(0);
    }
    VariableStore& store() { return *interpreter.state.variables; }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < store().count(); ++i)
            out.push_back(store().at(static_cast<int>(i)).name.str());
        return out;
    }

    sim::SimDesktop desktop;
    sim::SimProcess process;
    Interpreter interpreter;
};

TEST_F(VariableStoreTest, NamesAreCaseInsensitiveAndReplacingMovesToTheEnd) {
    setVariable(interpreter, "$count", "1");
    EXPECT_EQ(evaluateName(interpreter, "$COUNT").str(), "1");
    setVariable(interpreter, "$X", "a");
    setVariable(interpreter, "$Y", "b");
    setVariable(interpreter, "$x", "c");
    // $X was second; setting "$x" takes it out of its place and puts it behind $Y, under the
    // upper-case name.
    EXPECT_EQ(names(), (std::vector<std::string>{"$COUNT", "$Y", "$X"}));
    EXPECT_EQ(store().at(store().findVariable("$X")).value, "c");
}

TEST_F(VariableStoreTest, EmptyValueDeletes) {
    setVariable(interpreter, "$X", "a");
    setVariable(interpreter, "$X", "");
    setVariable(interpreter, "$NEVER", "");
    EXPECT_EQ(store().count(), 0u);
}

TEST_F(VariableStoreTest, NamesOutsideTheStoreNeverReachIt) {
    // "8:30:00" is a time but no date, so the $DATE cases also show that a value that does not fit
    // is not kept as a plain variable.
    for (const char* name : {"MYAPP|Options|Color", "$$X", "$TIME", "$DATE", "$date"})
        setVariable(interpreter, name, "8:30:00");
    EXPECT_EQ(store().count(), 0u);
    setVariable(interpreter, "$A|B", "v"); // one "|" is an ordinary name
    EXPECT_EQ(store().findVariable("$A|B"), 0);
}

TEST_F(VariableStoreTest, HelpSwitchesTheMenuEntryAndIsStored) {
    process.platform().windows.appendMenu(interpreter.state.systemMenu, winapi::MF_STRING, IDM_HELP, "Help");
    setVariable(interpreter, "$HELP", "C:\\ZEMOK\\ZEMOK.HLP");
    EXPECT_EQ(process.menuItemFlags[IDM_HELP], winapi::MF_ENABLED);
    EXPECT_GE(store().findVariable("$HELP"), 0);
    setVariable(interpreter, "$help", "");
    EXPECT_EQ(process.menuItemFlags[IDM_HELP], winapi::MF_GRAYED | winapi::MF_DISABLED);
    EXPECT_EQ(store().findVariable("$HELP"), -1);
}

TEST_F(VariableStoreTest, NothingIsSetWhileClosing) {
    interpreter.state.closing = true;
    setVariable(interpreter, "$X", "a");
    EXPECT_EQ(store().count(), 0u);
}

TEST_F(VariableStoreTest, FullStoreRefusesNewNamesAndStaysUsable) {
    // Fills the store directly with distinct names V0, V1 and so on; the assert ends the test at
    // the first refusal, as the checks below need a full table.
    for (std::size_t i = 0; i < VariableStore::maxEntries; ++i)
        ASSERT_TRUE(store().append("V" + std::to_string(i), "x")) << i;
    EXPECT_FALSE(store().assign("ONE MORE", "x"));
    EXPECT_EQ(store().findVariable("ONE MORE"), -1);
    setVariable(interpreter, "V5", "new"); // replacing still works
    EXPECT_EQ(store().at(store().findVariable("V5")).value, "new");
    EXPECT_EQ(store().count(), VariableStore::maxEntries);
    setVariable(interpreter, "V6", ""); // so does deleting, which makes room again
    EXPECT_TRUE(store().assign("ONE MORE", "x"));
}

// A new value is written into its entry and needs no memory; only a new variable does. Out of
// memory, the store refuses that one and stays as it was.
TEST_F(VariableStoreTest, OutOfMemoryANewVariableIsRefusedAndANewValueStillStored) {
    setVariable(interpreter, "$X", "the old value");
    setVariable(interpreter, "$Y", "y");
    // Expectations wait until noMemory is gone, because names() and the test framework allocate
    // too; inside the block only a flag is set.
    bool escaped = false;
    {
        test::FailingAllocations noMemory;
        try {
            setVariable(interpreter, "$X", "a new value, longer than the old one");
            setVariable(interpreter, "$Z", "no room for this one");
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }
    EXPECT_FALSE(escaped);
    EXPECT_EQ(evaluateName(interpreter, "$X").str(), "a new value, longer than the old one");
    // The replaced $X still moves behind $Y without memory, and $Z left no trace.
    EXPECT_EQ(names(), (std::vector<std::string>{"$Y", "$X"}));
}

// What was found at an index still stands there while the layout version stays: it moves when an
// entry is added, removed or moved to the end, not when a value is written in place or nothing
// changes (a refused name, an empty value for a name the store does not hold).
TEST_F(VariableStoreTest, TheLayoutVersionMovesWhenAnEntryChangesItsPlace) {
    struct Step {
        const char* name;
        const char* value;
        bool moves;
    };
    const Step steps[] = {
        {"$A", "1", true},  {"$B", "2", true}, {"$B", "3", false}, {"$A", "4", true},    {"$A", "5", false},
        {"$NO", "", false}, {"$B", "", true},  {"$A", "6", false}, {"$TIME", "", false}, // not the store's
    };
    for (const Step& step : steps) {
        std::uint64_t layout = store().layoutVersion(), version = store().version();
        setVariable(interpreter, step.name, step.value);
        EXPECT_EQ(store().layoutVersion() != layout, step.moves) << step.name << "=" << step.value;
        if (step.moves) {
            EXPECT_NE(store().version(), version) << step.name << "=" << step.value;
        }
    }
    VariableStore other;
    EXPECT_NE(other.layoutVersion(), store().layoutVersion());
}

} // namespace
} // namespace zemok
