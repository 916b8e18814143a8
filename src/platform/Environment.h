// The program's environment strings, the number of copies of this program that run, and the
// system's ANSI code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemok {

class Environment {
  public:
    virtual ~Environment() = default;
    virtual std::vector<std::string> environmentStrings() = 0; // "NAME=value" each, in order, each whole
    virtual unsigned runningCopies() = 0;                      // copies of this program, this one included
    // The UTF-8 text in the system's ANSI code page, whole; none when it is no valid UTF-8 or
    // holds a character that code page cannot hold (nothing is replaced by a look-alike).
    virtual std::optional<std::string> utf8ToAnsi(std::string_view text) = 0;
};

} // namespace zemok
