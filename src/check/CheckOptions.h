// What an author can tune in a check: the ANSI code page a UTF-8 script is read in, the rules
// switched off, and the least severity reported.
#pragma once

#include "check/Finding.h"

#include <set>
#include <string>

namespace zemok::check {

struct CheckOptions {
    unsigned codePage = 0;               // 0: the system's own (1252 where there is none)
    std::set<std::string> disabledRules; // names of the rule catalogue
    Severity least = Severity::warning;  // error: warnings are not reported
};

// The code page `codePage` stands for: the system's ANSI code page on Windows, else 1252.
unsigned effectiveCodePage(unsigned codePage);

} // namespace zemok::check
