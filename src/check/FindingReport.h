// The two forms of the checker's findings: one line each, "FILE:LINE:COLUMN: warning|error:
// text [rule]", as editors and CI read compiler output; and JSON.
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

} // namespace zemok::check
