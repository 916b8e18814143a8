// The checker run on a script held in memory.
#pragma once

#include "check/Checker.h"
#include "check/TextInput.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace zemok::test {

// A script held in memory, read as a file: the checker's own reader of standard input.
using MemoryFile = check::TextInput;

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
