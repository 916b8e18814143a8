#include "variables/GlobalVariables.h"

#include "base/IniWrites.h"
#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "variables/GlobalsText.h"

#include <string>

namespace zemok {

namespace {

const char* const appSection = "ZEMOK";
const char* const atomKey = "global.20";
constexpr int maxAtomReleases = 11; // references other copies may hold on one text
// How long a copy waits for the globals' lock another copy holds: a change takes milliseconds, so
// only a copy that hangs while holding it costs this wait, after which the change is not made.
constexpr unsigned globalsLockTimeoutMs = 10000;

// Holds the lock on the globals' atom for one read or change, unless a transaction of this copy
// holds it already.
class GlobalsLock {
  public:
    explicit GlobalsLock(Interpreter& interpreter)
        : atoms_(interpreter.platform.atoms),
          taken_(!interpreter.state.globalsLocked && atoms_.lockGlobals(globalsLockTimeoutMs)),
          held_(taken_ || interpreter.state.globalsLocked) {}
    ~GlobalsLock() {
        if (taken_) atoms_.unlockGlobals();
    }
    GlobalsLock(const GlobalsLock&) = delete;
    GlobalsLock& operator=(const GlobalsLock&) = delete;
    bool held() const { return held_; }

  private:
    Atoms& atoms_;
    bool taken_; // by this lock, so it gives it back
    bool held_;
};

// Finds the atom WIN.INI names and takes its text; false (and no atom) when the key is missing,
// "0", not a number, or names an atom that is gone or belongs to another program.
bool loadGlobals(Interpreter& interpreter, std::string& text) {
    interpreter.state.globalsAtom = 0;
    text.clear();
    std::string number = interpreter.platform.profiles.readProfile(appSection, atomKey, "0");
    std::optional<std::int32_t> value = parseNumber(number);
    if (!value || *value == 0) return false;
    Atom atom = static_cast<Atom>(*value);
    std::string name = interpreter.platform.atoms.atomName(atom).substr(0, maxGlobalsText);
    if (name.size() <= 2 || name.compare(0, 2, "$$") != 0) return false;
    interpreter.state.globalsAtom = atom;
    text = name;
    return true;
}

// The atom takes its text as a zero-terminated copy: a NUL in a name or a value would end the
// whole text there and cut off the entry's TAB and every entry after it. Both are kept only up
// to their first NUL, as any zero-terminated call would take them.
std::string_view beforeNul(std::string_view text) { return text.substr(0, text.find('\0')); }

void releaseAtom(Atoms& atoms, Atom atom) {
    if (atom == 0) return;
    for (int i = 0; i < maxAtomReleases && atoms.deleteAtom(atom); ++i) {}
}

bool recordAtom(Interpreter& interpreter, Atom atom) {
    return writeWinIni(interpreter.platform, appSection, atomKey, formatNumber(atom));
}

enum class Published { done, refused, caseClash };

// Makes `text` the globals' text. The new atom exists and WIN.INI names it before the old atom
// is released, so a refusal at any step leaves the previous globals, atom and WIN.INI as they were.
Published publish(Interpreter& interpreter, const std::string& text) {
    Atoms& atoms = interpreter.platform.atoms;
    Atom old = interpreter.state.globalsAtom;
    if (text.empty()) {
        if (!recordAtom(interpreter, 0)) return Published::refused;
        releaseAtom(atoms, old);
        interpreter.state.globalsAtom = 0;
        return Published::done;
    }
    Atom atom = atoms.addAtom(text);
    if (atom == 0) return Published::refused;
    if (atoms.atomName(atom) != text) { // an existing atom whose text differs only in letter case
        atoms.deleteAtom(atom);
        return atom == old ? Published::caseClash : Published::refused;
    }
    if (!recordAtom(interpreter, atom)) {
        atoms.deleteAtom(atom);
        return Published::refused;
    }
    if (atom == old)
        atoms.deleteAtom(old); // the same text came back with one more reference
    else
        releaseAtom(atoms, old);
    interpreter.state.globalsAtom = atom;
    return Published::done;
}

// The system finds atom texts without regard to letter case, so a text that differs from the
// old one only in case cannot get an atom of its own while the old one lives. It is published
// in two steps, without the variable and then with it; should the second fail, the old text
// is published again.
void publishChangeOfCase(Interpreter& interpreter, const std::string& before, const std::string& after,
                         std::string_view upperName) {
    if (publish(interpreter, removeGlobal(after, upperName)) != Published::done) return;
    if (publish(interpreter, after) != Published::done) publish(interpreter, before);
}

} // namespace

GlobalsTransaction::GlobalsTransaction(Interpreter& interpreter) : interpreter_(interpreter) {
    if (interpreter.state.globalsLocked || !interpreter.platform.atoms.lockGlobals(globalsLockTimeoutMs)) return;
    held_ = true;
    interpreter.state.globalsLocked = true;
}

GlobalsTransaction::~GlobalsTransaction() {
    if (!held_) return;
    interpreter_.state.globalsLocked = false;
    interpreter_.platform.atoms.unlockGlobals();
}

ShortString readGlobal(Interpreter& interpreter, std::string_view name) {
    GlobalsLock lock(interpreter); // a read changes nothing, so it goes on without the lock
    std::string text;
    if (!loadGlobals(interpreter, text)) return ShortString();
    return ShortString(globalValue(text, upperCase(beforeNul(name))));
}

void writeGlobal(Interpreter& interpreter, std::string_view name, std::string_view value) {
    GlobalsLock lock(interpreter);
    if (!lock.held()) return;
    ShortString upperName = upperCase(beforeNul(name));
    // A TAB ends an entry: what follows it could never be read back and would stay in the text
    // as a stray piece, so the value is kept only up to its first TAB (or NUL, see beforeNul).
    value = beforeNul(value.substr(0, value.find('\t')));
    std::string before;
    loadGlobals(interpreter, before);
    std::string after = before;
    if (!globalValue(before, upperName).empty())
        after = removeGlobal(before, upperName);
    else if (value.empty())
        return;
    if (!value.empty()) {
        std::optional<std::string> grown = appendGlobal(after, upperName, value);
        if (!grown) return;
        after = *grown;
    }
    if (publish(interpreter, after) == Published::caseClash) publishChangeOfCase(interpreter, before, after, upperName);
}

} // namespace zemok
