// Win32 backend: the global atom table, and a named mutex that every copy of the program
// holds while it changes the globals' atom.
#pragma once

#include "platform/Atoms.h"

namespace zemok::win32 {

struct Win32Calls;

class Win32Atoms : public Atoms {
  public:
    explicit Win32Atoms(Win32Calls& calls) : calls_(calls) {}
    ~Win32Atoms() override;
    Win32Atoms(const Win32Atoms&) = delete;
    Win32Atoms& operator=(const Win32Atoms&) = delete;

    Atom addAtom(const std::string& text) override;
    bool deleteAtom(Atom atom) override;
    std::string atomName(Atom atom) override;
    bool lockGlobals(unsigned timeoutMs) override;
    void unlockGlobals() override;

  private:
    Win32Calls& calls_;
    void* mutex_ = nullptr; // HANDLE of the named mutex, opened at the first lock
};

} // namespace zemok::win32
