// Which lines of a script can run on their own, so that a breakpoint set on one that cannot (an
// empty or comment line, a label, a line of a MESSAGE block, read by its MESSAGE) moves to the
// next one that can.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zemok::dry::dap {

class ScriptLines {
  public:
    ScriptLines() = default;
    // The script's text as it lies on the simulated drive (lines end in CR LF).
    explicit ScriptLines(const std::string& text);
    // The first line from `line` on that runs on its own; none past the last such line.
    std::optional<int> runnableFrom(int line) const;
    int count() const { return static_cast<int>(runnable_.size()); }

  private:
    std::vector<bool> runnable_; // [i]: line i + 1
};

} // namespace zemok::dry::dap
