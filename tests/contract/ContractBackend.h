// The backend a contract test runs against. The same tests are built twice: natively against
// the simulated desktop (SimContractBackend.cpp) and with mingw against the Win32 backend, run
// under Wine (Win32ContractBackend.cpp). A row that passes on one and fails on the other is a
// fault of the simulated desktop or of the backend.
#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>

namespace zemok::contract {

class ContractBackend {
  public:
    virtual ~ContractBackend() = default;
    virtual Platform& platform() = 0;
    // A new, empty directory of this test (its full name), removed with what is in it when the
    // backend is destroyed.
    virtual std::string workDirectory() = 0;
    // Whether the backend is the Win32 one, run under Wine: a row that Wine answers otherwise
    // than Windows is marked with it.
    virtual bool underWine() = 0;
    // Another running copy of the program takes the globals' lock (true) or gives it back.
    virtual void otherCopyHoldsGlobalsLock(bool hold) = 0;
    // The full name of the system's command interpreter, which ends at once given "/c exit".
    virtual std::string endingProgram() = 0;
    // Moves the file `from` to `to`, or removes it when `to` is empty, behind the system's back,
    // as the host can under Wine (or another machine on a share) while a program holds the file
    // open and Windows itself refuses to. False where the backend cannot (Windows itself).
    virtual bool behindTheSystem(const std::string& from, const std::string& to) = 0;
};

std::unique_ptr<ContractBackend> makeBackend();

} // namespace zemok::contract
