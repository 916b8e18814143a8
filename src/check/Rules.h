// The checker's rules, one family a file. Each reads the script and adds what it finds; none
// reports what a reference between percent signs could change, since only a run knows that.
#pragma once

#include "check/CheckedScript.h"
#include "check/Finding.h"

#include <string_view>

namespace zemok::check {

void checkFileRules(const CheckedScript& script, Findings& findings);     // file-load, line-too-long
void checkCommandWords(const CheckedScript& script, Findings& findings);  // unknown-command, tab-after-command
void checkFlow(const CheckedScript& script, Findings& findings);          // labels, unreachable lines
void checkMessageBlocks(const CheckedScript& script, Findings& findings); // blocks and end lines
void checkConditions(const CheckedScript& script, Findings& findings);    // IF
void checkArguments(const CheckedScript& script, Findings& findings);     // numbers, placements, titles, SET
void checkVariables(const CheckedScript& script, Findings& findings);     // unset-variable, set-builtin, INC
void checkReferences(const CheckedScript& script, Findings& findings);    // unclosed-reference

// Helpers the rules share.
Finding& report(Findings& findings, std::size_t line, std::size_t column, Severity severity, std::string text,
                std::string_view rule);
bool holdsReference(std::string_view text); // a "%": a run may put anything there
bool isCommandWord(std::string_view upperWord);
// The command words of the interpreter's command table, in its order.
const std::vector<std::string_view>& commandWordList();
// One letter missing, one added, or two neighbours swapped.
bool oneSlipApart(std::string_view a, std::string_view b);

} // namespace zemok::check
