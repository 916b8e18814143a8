// Data breakpoints: the script stops when a script variable or a "$$" global it watches has
// another value than at the checkpoint before, that is after the line (or the other copy's
// change during a wait) that changed it. Each run starts from the values of its first checkpoint,
// so a replay stops where the first run did.
#pragma once

#include "base/Interpreter.h"
#include "dry/dap/Breakpoints.h"
#include "dry/dap/DapChannel.h"

#include <optional>
#include <string>
#include <vector>

namespace zemok::dry::dap {

struct DataBreakpoint {
    int id = 0;
    std::string name; // upper case, as the store keeps it
    std::string condition;
    std::optional<HitCondition> hitCondition;
    std::string lastValue;
    int hits = 0;
};

struct DataChange {
    int id;
    std::string name, from, to;
};

class DataBreakpoints {
  public:
    // The answer to dataBreakpointInfo: the name as a dataId, or none with the reason.
    static Json info(const Json& arguments);
    // Replaces the watched names with those of a setDataBreakpoints request; the answer's list.
    Json set(const Json& arguments, Interpreter* interpreter, int& nextId);
    // The watched names whose value changed since the last look (none at a run's first look).
    std::vector<DataChange> look(Interpreter& interpreter, bool firstLook);
    bool empty() const { return list_.empty(); }

  private:
    std::vector<DataBreakpoint> list_;
};

} // namespace zemok::dry::dap
