// The rules an author switched off in the script itself:
//   ; zemok-check disable=RULE[,RULE...]       the line that follows
//   ; zemok-check disable-file=RULE[,RULE...]  the whole script
// A rule name the checker does not know is reported (unknown-rule), since it silences nothing.
#pragma once

#include "check/CheckOptions.h"
#include "check/CheckedScript.h"
#include "check/Finding.h"

namespace zemok::check {

// Leaves out of `findings` what the comments and `options` switch off, and what is below
// `options.least`; adds an unknown-rule finding for each name no rule has.
void applySuppressions(const CheckedScript& script, const CheckOptions& options, Findings& findings);

// The rule names of a disable comment's list ("a,b , c"), as written.
std::vector<std::string> ruleNamesOf(std::string_view list);

} // namespace zemok::check
