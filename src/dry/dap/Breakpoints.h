// The script's breakpoints: each on a line that runs (one set on a line that cannot run moves to
// the next that can, and says so), with an optional condition, hit count and log message. The
// hits are counted again from 0 in every run, so a replayed run stops where the first one did.
#pragma once

#include "dry/dap/DapChannel.h"
#include "dry/dap/ScriptLines.h"

#include <optional>
#include <string>
#include <vector>

namespace zemok::dry::dap {

struct HitCondition {
    enum class Kind { atLeast, exactly, above, below, atMost, every } kind = Kind::atLeast;
    int count = 1;
    bool met(int hits) const;
};

// "5" or ">= 5" (from the 5th hit on), "== 5" (the 5th only), "> 5", "< 5", "<= 5", "% 5" (every
// 5th); none when the text is none of these.
std::optional<HitCondition> parseHitCondition(const std::string& text);

struct Breakpoint {
    int id = 0;
    int requestedLine = 0;
    std::optional<int> line; // where it stands; none: it is not verified
    std::string condition;   // "": none
    std::optional<HitCondition> hitCondition;
    std::string logMessage; // "": it stops; otherwise it writes this, expanded, and goes on
    std::string message;    // why it moved or is not verified
    int hits = 0;
};

class Breakpoints {
  public:
    // Replaces every breakpoint with those of a setBreakpoints request; the answer's list.
    Json set(const Json& arguments, const ScriptLines& lines, const std::string& refusal);
    std::vector<Breakpoint*> at(int line);
    bool empty() const { return list_.empty(); }
    void resetHits();
    int& nextId() { return nextId_; } // shared with the data breakpoints: every id is one of a kind

  private:
    Breakpoint make(const Json& request, const ScriptLines& lines);
    std::vector<Breakpoint> list_;
    int nextId_ = 1;
};

Json breakpointJson(const Breakpoint& breakpoint);

} // namespace zemok::dry::dap
