/*
 * Runs one whole check: the script is read in the effective code page, each group of rules adds to
 * one shared list, and suppressions and sorting then work on the full list. checkScript is the
 * same run with the script itself dropped.
 */
#include "check/Checker.h"

#include "check/CodePage.h"
#include "check/Rules.h"
#include "check/ScriptReader.h"
#include "check/Suppressions.h"

#include <algorithm>

namespace zemok::check {

CheckResult checkScriptWhole(std::unique_ptr<InputFile> file, const CheckOptions& options) {
    CodePage ansi(effectiveCodePage(options.codePage));
    CheckResult result{readCheckedScript(std::move(file), ansi), {}};
    result.script.codePage = ansi.number();
    const CheckedScript& script = result.script;
    Findings& findings = result.findings;
    checkFileRules(script, findings);
    checkCommandWords(script, findings);
    checkFlow(script, findings);
    checkMessageBlocks(script, findings);
    checkConditions(script, findings);
    checkArguments(script, findings);
    checkVariables(script, findings);
    checkReferences(script, findings);
    applySuppressions(script, options, findings);
    // The sort is stable, so findings at the same line and column keep the order of the rule calls
    // above.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return result;
}

Findings checkScript(std::unique_ptr<InputFile> file, const CheckOptions& options) {
    return checkScriptWhole(std::move(file), options).findings;
}

int exitCodeOf(const Findings& findings) {
    // No findings leave 0; one error outweighs any number of warnings.
    int code = 0;
    for (const Finding& finding : findings)
        code = std::max(code, finding.severity == Severity::error ? 2 : 1);
    return code;
}

} // namespace zemok::check
