// MemoryLineCache: what the run loop learns once about the lines of a script in memory. A line
// without "%" expands to itself, so it parses the same every time it runs: it is parsed the
// first time and its parse copied from then on. Such a line that is no label cannot end a label
// search, and one that is a label ends only a search for its own name, so a search steps over a
// run of them without reading, expanding or parsing each again.
#pragma once

#include "base/LineList.h"
#include "base/ParsedLine.h"

#include <cstddef>
#include <cstdint>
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

    // The first line at or after `index`, at most `limit` lines on, that a search for `label`
    // (upper case) must look at: a line with a reference, or the label itself. The end of the
    // list when there is none.
    std::size_t searchStop(std::size_t index, const ShortString& label, std::uint64_t limit);
    // Line `index` is the label `label` (upper case), without a reference.
    bool isLabel(std::size_t index, const ShortString& label);

  private:
    enum class Kind : std::uint8_t { Unknown, Reference, Label, Other };

    Kind kindOf(std::size_t index);
    const ParsedLine& parse(std::size_t index);

    const LineList* lines_ = nullptr;
    std::vector<Kind> kinds_;
    std::vector<std::unique_ptr<ParsedLine>> parsed_; // made when a line first runs, or is a label
};

} // namespace zemok
