/*
 * Hands out numbers for texts, counts their references and guards the table with one lock flag.
 * Calls that can fail ask the fault injector after they are counted but before they change the
 * table. Waiting for the lock moves the desktop's virtual clock, so scheduled actions can run
 * inside lockGlobals.
 */
#include "platform/sim/SimAtomTable.h"

#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimText.h"

namespace zemok::sim {

namespace {

constexpr Atom firstStringAtom = 0xC000;
constexpr std::size_t maxAtomText = 255;

} // namespace

Atom SimAtomTable::addAtom(const std::string& given) {
    std::string text = zeroTerminated(given);
    ++adds;
    if (faults_.fire(SeamCall::addAtom) || text.empty() || text.size() > maxAtomText) return 0;
    std::string folded = SimDesktop::fold(text);
    for (auto& [atom, entry] : atoms_)
        if (SimDesktop::fold(entry.text) == folded) {
            ++entry.references;
            return atom;
        }
    // 0x10000 - 0xC000 leaves 16384 numbers; without this check the search below would never end
    // on a full table.
    if (atoms_.size() >= 0x10000u - firstStringAtom) return 0; // the table is full
    while (atoms_.count(next_))
        next_ = next_ == 0xFFFF ? firstStringAtom : static_cast<Atom>(next_ + 1);
    atoms_[next_] = {text, 1};
    return next_;
}

bool SimAtomTable::deleteAtom(Atom atom) {
    ++deleteCalls;
    if (faults_.fire(SeamCall::deleteAtom)) return false;
    // Atom 0 is no integer atom: it falls through to the lookup, which fails.
    if (atom != 0 && atom < firstStringAtom) return true;
    auto it = atoms_.find(atom);
    if (it == atoms_.end()) return false;
    if (--it->second.references == 0) atoms_.erase(it);
    return true;
}

std::string SimAtomTable::atomName(Atom atom) {
    if (atom != 0 && atom < firstStringAtom) return "#" + std::to_string(atom);
    auto it = atoms_.find(atom);
    return it == atoms_.end() ? std::string() : it->second.text;
}

bool SimAtomTable::lockGlobals(unsigned timeoutMs) {
    if (faults_.fire(SeamCall::lockGlobals)) return false;
    std::uint64_t deadline = desktop_.nowMs + timeoutMs;
    // An action run here may release the lock. With nothing scheduled the next time is UINT64_MAX,
    // which ends the wait.
    while (locked_ && desktop_.nextScheduledMs() <= deadline)
        desktop_.advanceTo(desktop_.nextScheduledMs());
    if (locked_) {
        desktop_.advanceTo(deadline);
        return false;
    }
    locked_ = true;
    ++locksTaken;
    return true;
}

void SimAtomTable::unlockGlobals() { locked_ = false; }

int SimAtomTable::references(Atom atom) const {
    auto it = atoms_.find(atom);
    return it == atoms_.end() ? 0 : it->second.references;
}

} // namespace zemok::sim
