// MemoryLineCache: what the run loop learns once about the lines of a script in memory. A line
// without "%" expands to itself, so it parses the same every time it runs: it is parsed the
// first time and its parse copied from then on. Such a line that is no label cannot end a label
// search, and one that is a label ends only a search for its own name, so a search steps over
// each without copying, expanding or parsing it again. A line that holds a reference is read
// once into its expansion plan (its texts and names), which each later run fills in.
#pragma once

#include "base/LineList.h"
#include "base/ParsedLine.h"
#include "variables/Expansion.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zemok {

class MemoryLineCache {
  public:
    // Forgets every line learnt: the script in memory is `lines` from now on.
    void reset(const LineList* lines);

    // The parse of line `index`, or null when the line holds a reference and is expanded anew
    // each time it runs.
    const ParsedLine* parsed(std::size_t index);
    // The expansion plan of line `index` when it holds a reference, made the first time it is
    // asked for; else null.
    const ExpansionPlan* plan(std::size_t index);

    // What a search for `label` (upper case) makes of line `index`: a line that holds a reference
    // is expanded and parsed first (Read); else it is the label (Found) or no match (Passed).
    enum class Search { Read, Passed, Found };
    Search inSearch(std::size_t index, const ShortString& label);

  private:
    enum class Kind : std::uint8_t { Unknown, Reference, Label, Other };

    Kind kindOf(std::size_t index);
    const ParsedLine& parse(std::size_t index);

    const LineList* lines_ = nullptr;
    std::vector<Kind> kinds_;
    std::vector<std::unique_ptr<ParsedLine>> parsed_;   // made when a line first runs, or is a label
    std::vector<std::unique_ptr<ExpansionPlan>> plans_; // made when a line with a reference first runs
};

} // namespace zemok
