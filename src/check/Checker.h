// zemok-check's core: the findings of every rule for one script. It reads the script and looks at
// nothing else; no line of it is run.
#pragma once

#include "check/Finding.h"
#include "platform/FileSystem.h"

#include <memory>

namespace zemok::check {

// Sorted by line and column.
Findings checkScript(std::unique_ptr<InputFile> file);

// 0 clean, 1 warnings only, 2 errors.
int exitCodeOf(const Findings& findings);

} // namespace zemok::check
