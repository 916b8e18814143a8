// The commands of winprobe: each looks at or acts on windows and answers with records.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace winprobe {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;
// The desktop the probe runs on was closed (see endIfDesktopGone): nothing was done or answered.
constexpr int kDesktopGone = 3;

using Args = std::vector<std::string>;

// Where a command's records go: straight to stdout for a one-shot call (run tells its process id
// while it still waits), into `text` when serving, to be written as one answer file.
struct Answer {
    std::FILE* out = nullptr;
    std::string text;
    void put(const std::string& line) {
        if (out)
            std::fwrite(line.data(), 1, line.size(), out);
        else
            text += line;
    }
    void flush() const {
        if (out) std::fflush(out);
    }
};

struct Command {
    const char* name;
    int (*handler)(const Args&, Answer&);
    bool served; // false for a command that waits as long as another program runs
};

// The command of that name, or null.
const Command* findCommand(const std::string& name);

} // namespace winprobe
