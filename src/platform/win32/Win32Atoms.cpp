#include "platform/win32/Win32Atoms.h"

#include "platform/win32/Win32Calls.h"

namespace zemok::win32 {

namespace {

const char* const globalsMutexName = "ZemokGlobalVariables";
// A copy that holds the lock longer than this is taken to hang; the change is then not made.

} // namespace

Win32Atoms::~Win32Atoms() {
    if (mutex_) CloseHandle(mutex_);
}

Atom Win32Atoms::addAtom(const std::string& text) { return calls_.globalAddAtom(text.c_str()); }

// GlobalDeleteAtom gives 0 when it removed a reference, the atom itself when it failed.
bool Win32Atoms::deleteAtom(Atom atom) { return GlobalDeleteAtom(atom) == 0; }

std::string Win32Atoms::atomName(Atom atom) {
    char buffer[256];
    UINT n = GlobalGetAtomNameA(atom, buffer, sizeof buffer);
    return std::string(buffer, n);
}

// A mutex left by a copy that ended while holding it (WAIT_ABANDONED) is ours all the same.
bool Win32Atoms::lockGlobals(unsigned timeoutMs) {
    if (!mutex_) mutex_ = CreateMutexA(nullptr, FALSE, globalsMutexName);
    if (!mutex_) return false;
    DWORD result = WaitForSingleObject(mutex_, timeoutMs);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void Win32Atoms::unlockGlobals() {
    if (mutex_) ReleaseMutex(mutex_);
}

} // namespace zemok::win32
