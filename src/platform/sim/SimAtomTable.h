// The system's global atom table on the simulated desktop, one for every copy attached to it.
// Texts are matched without regard to ASCII letter case and keep the case they were first
// added with; each add of an existing text counts one more reference, each delete removes one.
// String atoms are numbered from 0xC000; numbers below are integer atoms, named "#n", whose
// deletion always succeeds and changes nothing.
#pragma once

#include "platform/Atoms.h"
#include "platform/sim/SimFaults.h"

#include <map>
#include <string>

namespace zemok::sim {

class SimDesktop;

class SimAtomTable : public Atoms {
  public:
    SimAtomTable(SimFaults& faults, SimDesktop& desktop) : faults_(faults), desktop_(desktop) {}
    Atom addAtom(const std::string& text) override;
    bool deleteAtom(Atom atom) override;
    std::string atomName(Atom atom) override;
    // Every copy runs on the test's one thread: a lock another copy holds (or a missing unlock)
    // is waited for in virtual time, up to the time-out, while the scheduled actions run; then
    // it is refused.
    bool lockGlobals(unsigned timeoutMs) override;
    void unlockGlobals() override;

    int references(Atom atom) const; // 0 when the atom does not exist
    std::size_t count() const { return atoms_.size(); }
    bool locked() const { return locked_; }

    int deleteCalls = 0; // GlobalDeleteAtom calls, failed ones included
    int adds = 0;        // GlobalAddAtom calls, failed ones included
    int locksTaken = 0;

  private:
    struct Entry {
        std::string text;
        int references = 0;
    };
    SimFaults& faults_;
    SimDesktop& desktop_;
    std::map<Atom, Entry> atoms_;
    Atom next_ = 0xC000;
    bool locked_ = false;
};

} // namespace zemok::sim
