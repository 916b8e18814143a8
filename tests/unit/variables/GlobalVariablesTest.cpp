// Global variables on the simulated desktop: the atom's text, the WIN.INI key that names it,
// reference-counted release, stale and foreign atoms, refusals that must lose nothing.
#include "variables/GlobalVariables.h"
#include "platform/sim/SimProcess.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

// One running copy of the interpreter on a desktop.
struct Copy {
    explicit Copy(sim::SimDesktop& desktop) : process(desktop), interpreter(process.platform()) {
        interpreter.state.variables = std::make_unique<VariableStore>();
    }
    void set(const std::string& name, const std::string& value) { setVariable(interpreter, name, value); }
    std::string read(const std::string& name) { return evaluateName(interpreter, name).str(); }
    sim::SimProcess process;
    Interpreter interpreter;
};

class GlobalVariables : public ::testing::Test {
  protected:
    std::string recordedNumber() { return desktop.profiles.readProfile("ZEMOK", "global.20", "<missing>"); }
    Atom recordedAtom() { return static_cast<Atom>(std::stoul(recordedNumber())); }
    std::string atomText() { return desktop.atoms.atomName(recordedAtom()); }
    // Everything a user of the globals could see: the text, its atom and the key naming it.
    struct Snapshot {
        std::string number, text;
        std::size_t atoms;
        bool operator==(const Snapshot& o) const { return number == o.number && text == o.text && atoms == o.atoms; }
    };
    Snapshot snapshot() { return {recordedNumber(), atomText(), desktop.atoms.count()}; }

    sim::SimDesktop desktop;
    Copy a{desktop};
};

TEST_F(GlobalVariables, TextKeepsEntriesInOrderOfSetting) {
    a.set("$$A", "1");
    a.set("$$b", "2");
    a.set("$$A", "3");
    EXPECT_EQ(atomText(), "$$B=2\t$$A=3\t");
    EXPECT_EQ(a.read("$$a"), "3");
    EXPECT_EQ(a.read("$$B"), "2");
    EXPECT_EQ(a.interpreter.state.globalsAtom, recordedAtom());
    EXPECT_EQ(desktop.atoms.count(), 1u); // every replaced atom was released
    EXPECT_EQ(a.interpreter.state.variables->count(), 0u);
}

TEST_F(GlobalVariables, LongerNameStoredFirstDoesNotHideTheShorter) {
    a.set("$$AB", "5");
    a.set("$$A", "1");
    EXPECT_EQ(a.read("$$A"), "1");
    EXPECT_EQ(a.read("$$AB"), "5");
    a.set("$$A", "");
    EXPECT_EQ(atomText(), "$$AB=5\t");
}

TEST_F(GlobalVariables, DeletingTheLastGlobalReleasesTheAtomAndRecordsZero) {
    a.set("$$X", "1");
    a.set("$$X", "");
    EXPECT_EQ(recordedNumber(), "0");
    EXPECT_EQ(desktop.atoms.count(), 0u);
    EXPECT_EQ(a.interpreter.state.globalsAtom, 0);
    int writes = desktop.profiles.writes;
    a.set("$$X", ""); // nothing to delete: nothing is written
    EXPECT_EQ(desktop.profiles.writes, writes);
}

TEST_F(GlobalVariables, SetPastTheLimitLeavesEverythingAsItWas) {
    a.set("$$A", "old");
    a.set("$$B", std::string(230, 'b'));
    Snapshot before = snapshot();
    a.set("$$A", std::string(20, 'n')); // the old entry is dropped from the copy, the new one does not fit
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(a.read("$$A"), "old");
}

TEST_F(GlobalVariables, ValueIsKeptUpToItsFirstTab) {
    a.set("$$T", "x\t$$EVIL=1");
    a.set("$$N", "2");
    EXPECT_EQ(a.read("$$T"), "x");
    EXPECT_EQ(a.read("$$EVIL"), "");
    a.set("$$T", "y");
    EXPECT_EQ(atomText(), "$$N=2\t$$T=y\t");
}

TEST_F(GlobalVariables, StaleOrForeignAtomsAreIgnoredAndNotReleased) {
    Atom foreign = desktop.atoms.addAtom("another program's text");
    const std::string numbers[] = {"", "0", "x", "49152x", std::to_string(foreign), "123", "65535"};
    for (const std::string& number : numbers) {
        desktop.setProfile("WIN.INI", "ZEMOK", "global.20", number);
        EXPECT_EQ(a.read("$$A"), "") << number;
    }
    desktop.setProfile("WIN.INI", "ZEMOK", "global.20", std::to_string(foreign));
    a.set("$$A", "1");
    EXPECT_EQ(desktop.atoms.references(foreign), 1);
    EXPECT_EQ(atomText(), "$$A=1\t"); // a new text was started
}

TEST_F(GlobalVariables, NoMoreThanElevenReleasesOfASharedAtom) {
    a.set("$$A", "1");
    Atom shared = recordedAtom();
    for (int i = 0; i < 14; ++i)
        desktop.atoms.addAtom("$$A=1\t"); // other copies hold 15 references
    desktop.atoms.deleteCalls = 0;
    a.set("$$A", "2");
    EXPECT_EQ(desktop.atoms.deleteCalls, 11);
    EXPECT_EQ(desktop.atoms.references(shared), 4);
    EXPECT_EQ(atomText(), "$$A=2\t");
}

TEST_F(GlobalVariables, RepublishingTheSameTextKeepsOneReference) {
    a.set("$$A", "1");
    Atom atom = recordedAtom();
    a.set("$$A", "1"); // the same text: the system hands back the same atom
    EXPECT_EQ(recordedAtom(), atom);
    EXPECT_EQ(desktop.atoms.references(atom), 1);
    EXPECT_EQ(a.read("$$A"), "1");
}

TEST_F(GlobalVariables, ChangeOfLetterCaseOnlyIsPublished) {
    a.set("$$N", "anna");
    a.set("$$M", "1");
    a.set("$$M", "1");
    a.set("$$N", "Anna"); // the atom table would match the old text, which differs in case only
    a.set("$$n", "ANNA");
    EXPECT_EQ(a.read("$$N"), "ANNA");
    EXPECT_EQ(atomText(), "$$M=1\t$$N=ANNA\t");
    EXPECT_EQ(desktop.atoms.count(), 1u);
}

TEST_F(GlobalVariables, FailedAtomCreationLosesNoGlobal) {
    a.set("$$A", "1");
    a.set("$$B", "2");
    Snapshot before = snapshot();
    desktop.faults.failAfter(1, false, {sim::SeamCall::addAtom});
    a.set("$$A", "3");
    EXPECT_EQ(desktop.faults.fired.size(), 1u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(a.read("$$A"), "1");
    EXPECT_EQ(a.read("$$B"), "2");
}

TEST_F(GlobalVariables, RefusedWinIniWriteCorruptsNothing) {
    a.set("$$A", "1");
    Snapshot before = snapshot();
    desktop.faults.failAfter(1, true, {sim::SeamCall::writeProfile, sim::SeamCall::writePrivate});
    a.set("$$A", "2"); // the new atom is made, then given back
    a.set("$$A", "");  // deleting the last global cannot record 0
    EXPECT_EQ(desktop.faults.fired.size(), 2u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(a.read("$$A"), "1");
}

TEST_F(GlobalVariables, FaultAtEveryStepOfAChangeLeavesTheOldOrTheNewState) {
    // Sweep: make the n-th atom creation or profile write fail until no fault fires; after each
    // set, the globals are either as before it or as it meant them to be.
    struct Step {
        const char* name;
        const char* value;
    };
    const Step steps[] = {{"$$A", "x"}, {"$$b", "Y"}, {"$$B", "y"}, {"$$A", ""}};
    for (int kind = 0; kind < 2; ++kind) {
        for (int n = 1;; ++n) {
            sim::SimDesktop d;
            Copy c(d);
            c.set("$$A", "1");
            c.set("$$B", "2");
            if (kind == 0)
                d.faults.failAfter(n, false, {sim::SeamCall::addAtom});
            else
                d.faults.failAfter(n, false, {sim::SeamCall::writeProfile, sim::SeamCall::writePrivate});
            for (const Step& step : steps) {
                std::string a = c.read("$$A"), b = c.read("$$B");
                c.set(step.name, step.value);
                std::string wanted = step.name[2] == 'A' ? std::string(step.value) + "," + b : a + "," + step.value;
                std::string now = c.read("$$A") + "," + c.read("$$B");
                EXPECT_TRUE(now == a + "," + b || now == wanted)
                    << "kind " << kind << " fault " << n << " set " << step.name << ": " << now;
                EXPECT_LE(d.atoms.count(), 1u) << "kind " << kind << " fault " << n;
            }
            if (d.faults.fired.empty()) break;
        }
    }
}

TEST_F(GlobalVariables, RefusedLockChangesNothing) {
    a.set("$$A", "1");
    desktop.faults.failAfter(1, false, {sim::SeamCall::lockGlobals});
    a.set("$$A", "2");
    EXPECT_EQ(a.read("$$A"), "1");
    EXPECT_FALSE(desktop.atoms.locked());
}

// Between a transaction's read and its write another copy cannot change the globals: on Windows
// it waits for the lock, on the simulated desktop (one thread) its change is refused.
TEST_F(GlobalVariables, TransactionKeepsOtherCopiesOutFromReadToWrite) {
    Copy b(desktop);
    a.set("$$N", "41");
    {
        GlobalsTransaction transaction(a.interpreter);
        EXPECT_EQ(a.read("$$N"), "41");
        b.set("$$N", "99");
        b.set("$$OTHER", "1");
        a.set("$$N", "42");
        EXPECT_TRUE(desktop.atoms.locked());
    }
    EXPECT_FALSE(desktop.atoms.locked());
    EXPECT_EQ(b.read("$$N"), "42");
    EXPECT_EQ(b.read("$$OTHER"), "");
    b.set("$$OTHER", "1"); // once the lock is free, the other copy's change goes through
    EXPECT_EQ(a.read("$$OTHER"), "1");
}

TEST_F(GlobalVariables, TwoCopiesSeeEachOthersChangesAtOnce) {
    Copy b(desktop);
    a.set("$$X", "1");
    EXPECT_EQ(b.read("$$X"), "1");
    b.set("$$x", "2");
    EXPECT_EQ(a.read("$$X"), "2");
    a.set("$$Y", "3");
    b.set("$$X", "");
    EXPECT_EQ(a.read("$$X"), "");
    EXPECT_EQ(b.read("$$Y"), "3");
    EXPECT_EQ(desktop.atoms.count(), 1u);
}

TEST_F(GlobalVariables, UnsetGlobalFallsBackToTheEnvironment) {
    desktop.environment.push_back("$$HOME=C:\\U");
    EXPECT_EQ(a.read("$$home"), "C:\\U");
    a.set("$$HOME", "D:\\");
    EXPECT_EQ(a.read("$$HOME"), "D:\\");
}

} // namespace
} // namespace zemok
