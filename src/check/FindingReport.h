// The forms of the checker's findings: one line each, "FILE:LINE:COLUMN: warning|error: text
// [rule]", as editors and CI read compiler output; JSON; and SARIF 2.1.0, which code-scanning
// services read.
#pragma once

#include "check/Finding.h"

#include <ostream>
#include <string>

namespace zemok::check {

struct FileFindings {
    std::string file;
    Findings findings;
};

void writeFindingLines(std::ostream& out, const FileFindings& checked);
void writeFindingsJson(std::ostream& out, const std::vector<FileFindings>& checked);
// Texts are bytes of the ANSI code page `codePage`; SARIF holds them as UTF-8.
void writeFindingsSarif(std::ostream& out, const std::vector<FileFindings>& checked, unsigned codePage);

} // namespace zemok::check
