// Reads an IF line's condition with the interpreter's own condition table, on an empty
// simulated desktop: nothing of the host is looked at, and what the table leaves behind is the
// then-part, exactly as a run would find it.
#pragma once

#include "check/CheckedScript.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zemok::check {

// The keywords of the condition table, in its order, each followed by one blank in a condition.
const std::vector<std::string_view>& conditionKeywords();

class ConditionProbe {
  public:
    ConditionProbe();
    ~ConditionProbe();
    ConditionProbe(const ConditionProbe&) = delete;
    ConditionProbe& operator=(const ConditionProbe&) = delete;

    // `statement` is an IF.
    IfShape shapeOf(const Statement& statement);

  private:
    struct Desktop;
    std::unique_ptr<Desktop> desktop_;
};

} // namespace zemok::check
