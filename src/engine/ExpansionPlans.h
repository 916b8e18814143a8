// ExpansionPlans: the expansion plan of each line of a script in memory that holds a reference,
// made the first time the line runs. Memory mode expands such a line from its plan each time it
// runs again (a loop's IF %$I%==>N runs on every pass), and parses what that gives as before.
#pragma once

#include "base/LineList.h"
#include "variables/Expansion.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zemok {

class ExpansionPlans {
  public:
    // Forgets every plan: the script in memory is `lines` from now on (none: null).
    void reset(const LineList* lines);
    // The plan of line `index`; null when no script is in memory or it has no such line.
    const ExpansionPlan* planOf(std::size_t index);

  private:
    const LineList* lines_ = nullptr;
    std::vector<std::unique_ptr<ExpansionPlan>> plans_;
};

} // namespace zemok
