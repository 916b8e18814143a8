// The checker run on a script held in memory.
#pragma once

#include "check/Checker.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace zemok::test {

// Feeds the checker from memory: crlfScript joins lines into a script, checkBytes copies the bytes
// into a MemoryFile and hands it to check::checkScript, and rulesOf reduces the findings to their
// rule names.
class MemoryFile : public InputFile {
  public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
    long read(char* buffer, std::size_t size) override {
        // at_ never passes the end, so the subtraction cannot wrap; at the end n is 0 and read
        // returns 0.
        std::size_t n = std::min(size, bytes_.size() - at_);
        std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }
    bool rewind() override {
        at_ = 0;
        return true;
    }

  private:
    std::string bytes_;
    std::size_t at_ = 0;
};

inline std::string crlfScript(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline check::Findings checkBytes(const std::string& bytes) {
    return check::checkScript(std::make_unique<MemoryFile>(bytes));
}

// The set drops order and repeats: two findings of one rule count as one.
inline std::set<std::string> rulesOf(const check::Findings& findings) {
    std::set<std::string> rules;
    for (const check::Finding& finding : findings)
        rules.insert(finding.rule);
    return rules;
}

} // namespace zemok::test
