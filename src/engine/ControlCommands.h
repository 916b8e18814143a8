// The control commands of the run loop: EXACT, TRACE, EXIT and GOTO, and the lines that do
// nothing (comments, labels, REM, ///). None changes errorLevel.
#pragma once

#include "base/CommandContext.h"

#include <optional>

namespace zemok {

Flow runExact(CommandContext& ctx); // EXACT [ON|OFF]
Flow runTrace(CommandContext& ctx); // TRACE [ON|OFF]
Flow runExit(CommandContext& ctx);  // EXIT
Flow runGoto(CommandContext& ctx);  // GOTO label
Flow skipLine(CommandContext& ctx); // ; comment, :label, REM text, /// text

// The label a GOTO looks for: its argument in upper case.
inline const ShortString& labelTargetOf(const ParsedLine& gotoLine) { return gotoLine.argumentUpper; }
// Whether a line, parsed as a label search parses it, is the label `target`: the search ends
// after the first such line.
inline bool isLabelFor(const ParsedLine& searched, const ShortString& target) {
    return searched.command == CommandId::LabelLine && searched.argument == target;
}
// The label a line defines, read as a label search reads every line (the lines of a MESSAGE
// block too); none for a line that is no label.
std::optional<ShortString> labelDefinedBy(const ShortString& line);

} // namespace zemok
