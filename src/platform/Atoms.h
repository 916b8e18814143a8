// The system's global atom table, shared by every program that runs on the desktop, and the
// lock that makes a read-change-publish of one atom whole when copies run at the same time.
#pragma once

#include <cstdint>
#include <string>

namespace zemok {

using Atom = std::uint16_t; // 0: no atom

class Atoms {
  public:
    virtual ~Atoms() = default;
    // GlobalAddAtom: the atom of `text` (letter case ignored, so an equal text in another case
    // gives the existing atom with one more reference); 0 when the system refuses.
    virtual Atom addAtom(const std::string& text) = 0;
    // GlobalDeleteAtom: true when one reference was removed, false when the atom does not exist.
    virtual bool deleteAtom(Atom atom) = 0;
    // GlobalGetAtomName: the atom's text as first added, empty when there is no such atom.
    virtual std::string atomName(Atom atom) = 0;
    // Held around every change of the globals' atom by any copy of this program. lockGlobals
    // waits up to `timeoutMs` while another copy holds it; false when the lock cannot be had
    // within that time (the change is then not made).
    virtual bool lockGlobals(unsigned timeoutMs) = 0;
    virtual void unlockGlobals() = 0;
};

} // namespace zemok
