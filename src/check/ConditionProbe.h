// Reads an IF line's condition with the interpreter's own condition table, on an empty
// simulated desktop: nothing of the host is looked at, and what the table leaves behind is the
// then-part, exactly as a run would find it.
#pragma once

#include "check/CheckedScript.h"
#include "platform/Environment.h"

#include <memory>

namespace zemok::check {

class ConditionProbe {
  public:
    ConditionProbe();
    ~ConditionProbe();
    ConditionProbe(const ConditionProbe&) = delete;
    ConditionProbe& operator=(const ConditionProbe&) = delete;

    // `statement` is an IF.
    IfShape shapeOf(const Statement& statement);
    // The empty desktop's environment, whose ANSI code page (1252) turns a UTF-8 script's lines
    // into what the interpreter reads.
    Environment& environment();

  private:
    struct Desktop;
    std::unique_ptr<Desktop> desktop_;
};

} // namespace zemok::check
