// A finding of the checker: where in the script, how bad, what, and the rule that found it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zemok::check {

enum class Severity { warning, error };

// What "did you mean" would write instead: `length` characters from `column` of the line.
struct Fix {
    std::size_t column = 1;
    std::size_t length = 0;
    std::string text;
};

struct Finding {
    std::size_t line = 0;   // 1-based line of the file
    std::size_t column = 1; // 1-based column of the line as written
    Severity severity = Severity::warning;
    std::string text;
    std::string rule; // the rule's name, as the language reference lists it
    std::optional<Fix> fix;
};

using Findings = std::vector<Finding>;

inline const char* severityName(Severity severity) { return severity == Severity::error ? "error" : "warning"; }

} // namespace zemok::check
