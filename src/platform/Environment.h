// The program's environment strings and the number of copies of this program that run.
#pragma once

#include <string>
#include <vector>

namespace zemok {

class Environment {
  public:
    virtual ~Environment() = default;
    virtual std::vector<std::string> environmentStrings() = 0; // "NAME=value" each, in order, each whole
    virtual unsigned runningCopies() = 0;                      // copies of this program, this one included
};

} // namespace zemok
