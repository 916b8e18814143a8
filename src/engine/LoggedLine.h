// A script line as a log or transcript may show it. The password of a NETADD is written as
// "***", in its own line and in every later line it turns up in (a parameter expanded again);
// so is every occurrence of the value of $PASSWORD (the variable a MESSAGE question hides as it
// is typed). Both are remembered as secrets, so a text written before them can be masked once
// the run is over (the dry run's transcript); a log written line by line cannot take back a
// line that showed a password before its NETADD ran.
#pragma once

#include "base/Interpreter.h"
#include "base/ParsedLine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zemok {

constexpr const char* maskedSecret = "***";

class LineMasker {
  public:
    // Call for every executed line, in order, once it has run.
    std::string mask(Interpreter& interpreter, const ParsedLine& line);
    // The same, as a view: of the line itself while nothing in it can be masked (no secret is
    // known yet), else of `scratch`, which then holds the masked text.
    std::string_view mask(Interpreter& interpreter, const ParsedLine& line, std::string& scratch);
    // Any other text: every secret met so far, and the value $PASSWORD has now, masked.
    std::string maskText(Interpreter& interpreter, const std::string& text) const;
    // Every secret met so far masked; for a text looked at after the run.
    std::string maskKnown(const std::string& text) const;
    bool knowsSecrets() const { return !secrets_.empty(); }
    // maskText would give every text as it is: no secret is known and $PASSWORD is empty.
    bool masksNothing(Interpreter& interpreter) const { return secrets_.empty() && password(interpreter).empty(); }
    // mask() would give the line of this command as it is and learn no secret from it: what a
    // run without secrets finds on every line at the cost of a few compares.
    bool leavesAsIs(Interpreter& interpreter, CommandId command) const {
        return command != CommandId::NETADD && masksNothing(interpreter);
    }

  private:
    void remember(const std::string& secret);                                  // not empty: an empty value is no secret
    std::string maskWith(std::string text, const std::string& password) const; // known secrets and password
    // Read again only once the variables have changed, and then only when $PASSWORD has an
    // entry or one may have been added: what a busy loop finds out here on every line.
    const std::string& password(Interpreter& interpreter) const {
        const VariableStore* store = interpreter.state.variables.get();
        if (store && store == passwordStore_) {
            if (store->version() == passwordVersion_) return password_;
            if (passwordIndex_ < 0 && store->layoutVersion() == passwordLayout_) {
                passwordVersion_ = store->version();
                return password_;
            }
        }
        return passwordAgain(interpreter);
    }
    const std::string& passwordAgain(Interpreter& interpreter) const;

    std::vector<std::string> secrets_; // NETADD passwords and values of $PASSWORD so far
    // The value of $PASSWORD last read, the variables' version it was read from and the store's
    // own entry for it then, with the entry's place (-1: none) and the store's layout then: once
    // the variables have changed it is read again only when that entry has (the environment,
    // where it is looked for last, does not change while a script runs), and while no entry was
    // added, removed or moved the entry is where it was, so that a loop that counts in a variable
    // neither looks the name up nor reads the value again on every line.
    mutable const void* passwordStore_ = nullptr;
    mutable std::uint64_t passwordVersion_ = 0;
    mutable std::uint64_t passwordLayout_ = 0;
    mutable int passwordIndex_ = -1;
    mutable std::string passwordEntry_;
    mutable std::string password_;
};

} // namespace zemok
