// The difference of two texts as lines, in the unified form ("--- expected", "+++ actual",
// "@@ -a,n +b,m @@" hunks with a few lines of context), so a CI log shows what changed.
#pragma once

#include <string>
#include <vector>

namespace zemok::dry {

// Empty when the two are equal.
std::vector<std::string> unifiedDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                                     const std::string& expectedName, const std::string& actualName);

} // namespace zemok::dry
