// What each line of a script is to the run loop, read as the interpreter reads the script (its
// line ends, its code page, its MESSAGE blocks), so that a breakpoint set on a line that never
// runs as a command moves to the next one that does, or is refused.
#pragma once

#include "engine/LineRoles.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zemok::dry::dap {

class ScriptLines {
  public:
    ScriptLines() = default;
    // The script as it lies on the simulated drive; `environment` turns a UTF-8 script's lines
    // into the ANSI code page, as a run does.
    ScriptLines(std::unique_ptr<InputFile> script, Environment& environment);
    // The role of line `line` (from 1); none outside the script.
    std::optional<LineRole> roleOf(int line) const;
    // The first line from `line` (at least 1) on that runs as a command; none past the last.
    std::optional<int> runnableFrom(int line) const;
    int count() const { return static_cast<int>(roles_.size()); }

  private:
    std::vector<LineRole> roles_; // [i]: line i + 1
};

// What a line that never runs as a command is, for a reader: "a comment", "a label" ...
std::string describeRole(LineRole role);

} // namespace zemok::dry::dap
