// The commands of winprobe: each looks at or acts on windows and answers with records.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace winprobe {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

using Args = std::vector<std::string>;

// Where a command's records go: stdout for a one-shot call, an answer file when serving.
struct Answer {
    std::FILE* out;
    void put(const std::string& line) const { std::fwrite(line.data(), 1, line.size(), out); }
    void flush() const { std::fflush(out); }
};

struct Command {
    const char* name;
    int (*handler)(const Args&, Answer&);
    bool served; // false for a command that waits as long as another program runs
};

// The command of that name, or null.
const Command* findCommand(const std::string& name);

} // namespace winprobe
