/*
 * Reads the script once, lets each group of rules add to one list of findings and sorts that list
 * at the end, so the rules need not report in order of position.
 */
#include "check/Checker.h"

#include "check/Rules.h"
#include "check/ScriptReader.h"

#include <algorithm>

namespace zemok::check {

Findings checkScript(std::unique_ptr<InputFile> file) {
    CheckedScript script = readCheckedScript(std::move(file));
    Findings findings;
    checkFileRules(script, findings);
    checkCommandWords(script, findings);
    checkFlow(script, findings);
    checkMessageBlocks(script, findings);
    checkConditions(script, findings);
    checkArguments(script, findings);
    checkVariables(script, findings);
    // The sort is stable, so findings at the same line and column keep the order of the rule calls
    // above.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return findings;
}

int exitCodeOf(const Findings& findings) {
    int code = 0;
    for (const Finding& finding : findings)
        code = std::max(code, finding.severity == Severity::error ? 2 : 1);
    return code;
}

} // namespace zemok::check
