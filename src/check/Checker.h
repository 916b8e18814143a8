// zemok-check's core: the findings of every rule for one script. It reads the script and looks at
// nothing else; no line of it is run.
#pragma once

#include "check/CheckOptions.h"
#include "check/CheckedScript.h"
#include "check/Finding.h"
#include "platform/FileSystem.h"

#include <memory>

namespace zemok::check {

struct CheckResult {
    CheckedScript script; // what the findings were found in: the lines as the interpreter reads them
    Findings findings;    // sorted by line and column; disabled rules left out
};

CheckResult checkScriptWhole(std::unique_ptr<InputFile> file, const CheckOptions& options = {});
// Sorted by line and column.
Findings checkScript(std::unique_ptr<InputFile> file, const CheckOptions& options = {});

// 0 clean, 1 warnings only, 2 errors.
int exitCodeOf(const Findings& findings);

} // namespace zemok::check
