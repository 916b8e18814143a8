// Global variables ("$$NAME"), shared by every running copy of the program: one text in one
// global atom, whose number WIN.INI records in [ZEMOK] "global.20".
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

namespace zemok {

// The value of the global `name` (any letter case), or the empty text.
ShortString readGlobal(Interpreter& interpreter, std::string_view name);
// Gives the global `name` the value `value`; the empty value deletes it. A change that would
// make the globals' text longer than 254 characters, or that the system refuses, changes nothing.
void writeGlobal(Interpreter& interpreter, std::string_view name, std::string_view value);

// Holds the globals' lock from a read to the write that follows it, so no other copy changes the
// globals in between (INC). The reads and writes inside take no lock of their own. When the lock
// cannot be had, they go on as without the transaction: the read unlocked, the write refused.
class GlobalsTransaction {
  public:
    explicit GlobalsTransaction(Interpreter& interpreter);
    ~GlobalsTransaction();
    GlobalsTransaction(const GlobalsTransaction&) = delete;
    GlobalsTransaction& operator=(const GlobalsTransaction&) = delete;

  private:
    Interpreter& interpreter_;
    bool held_ = false; // taken by this transaction (not by an outer one)
};

} // namespace zemok
