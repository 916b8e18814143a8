/*
 * Checks the parts of MESSAGE blocks that are not plain text: the end line, the @ lines, and
 * whether the last block is closed at all. The roles given to the lines beforehand decide which
 * line is looked at. An end line goes through parseEndLine, and its outcome selects one check; a
 * choice has its items gone through one by one. All of these are warnings except the unclosed
 * block, which is an error.
 */
#include "check/Rules.h"

#include "base/TextOps.h"
#include "dialogs/ChoiceKeys.h"
#include "dialogs/EndLine.h"

#include <iterator>

namespace zemok::check {

namespace {

std::string trimmedBlanks(std::string_view text) {
    return trimRightChar(trimLeftChar(ShortString(text), ' '), ' ').str();
}

// "$C, $E, $S or $A"
std::string specialItemList() {
    std::string list;
    for (std::size_t i = 0; i < std::size(specialChoiceItems); ++i)
        list += (i == 0                                   ? ""
                 : i + 1 == std::size(specialChoiceItems) ? " or "
                                                          : ", ") +
                std::string(specialChoiceItems[i]);
    return list;
}

void checkChoice(const CheckedLine& line, const std::string& items, Findings& findings) {
    const std::string mark(1, choiceTimeoutMark);
    // Counts only proper keys: time-outs and faulty items take an earlier branch and do not raise
    // it.
    std::size_t listed = 0;
    for (const ChoiceItem& item : splitChoiceItems(items)) {
        if (item.kind == ChoiceItem::timeout) {
            if (!item.seconds)
                report(findings, line.number, 1, Severity::warning,
                       "the time-out \"" + item.text + "\" is no number: the choice waits without a time limit",
                       "number-argument");
        } else if (item.kind == ChoiceItem::joined) {
            report(findings, line.number, 1, Severity::warning,
                   "\"" + item.text + "\": a " + mark +
                       " item must be an item of its own; inside another it joins that item with the next one",
                   "end-line");
        } else if (item.kind == ChoiceItem::notAKey) {
            // Equality makes the warning come once: an eleventh key raises the count past the
            // mark. The text says "nine" and "tenth" outright, so it has to change along with
            // numberedChoiceItems.
            report(findings, line.number, 1, Severity::warning,
                   "\"" + item.text + "\" is no key: an item is one character, or " + specialItemList(), "end-line");
        } else if (++listed == numberedChoiceItems + 1) {
            report(findings, line.number, 1, Severity::warning,
                   "only the first nine items have numbers of their own: the tenth gives 1, like the first",
                   "end-line");
        }
    }
}

// The end line as MESSAGE reads it.
void checkEndLine(const CheckedLine& line, Findings& findings) {
    // Drops the "." that marks the end line; what stays is trimmed of blanks only, not of tabs.
    std::string options = trimmedBlanks(std::string_view(line.text).substr(1));
    if (holdsReference(options)) return;
    EndLine end = parseEndLine(ShortString(options));
    // The lone word is tested first, because such a line is a plain message and its kind or
    // seconds are then beside the point.
    if (end.wordAlone)
        report(findings, line.number, 1, Severity::warning,
               "." + options + " without anything after it is a plain message whose button reads " + options,
               "end-line");
    else if (end.kind == MessageKind::choice)
        checkChoice(line, end.choiceItems.str(), findings);
    else if (end.secondsIgnored)
        report(findings, line.number, 1, Severity::warning,
               "\"" + end.buttonLabel.str() + "\" is no number of seconds: the button reads \"" +
                   end.buttonLabel.str() + "\" and the dialog closes after " + std::to_string(end.seconds) + " seconds",
               "end-line");
}

} // namespace

void checkMessageBlocks(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines) {
        if (line.role == LineRole::blockEnd) checkEndLine(line, findings);
        // The @ is cut off before trimming, so "@" followed by blanks counts as empty too.
        if (line.role == LineRole::messageInclude && trimmedBlanks(std::string_view(line.text).substr(1)).empty())
            report(findings, line.number, 1, Severity::warning, "an @ line without a file name adds nothing",
                   "message-include");
    }
    if (script.openBlock) {
        // openBlock is a line number counted from 1: 7 means lines[6]. The MESSAGE may be the
        // then-part of an IF, so the column comes from the line's last statement.
        const CheckedLine& line = script.lines[*script.openBlock - 1];
        report(findings, line.number, line.statements.back().column, Severity::error,
               "the script ends inside this MESSAGE block: no line begins with \".\", so the dialog never shows",
               "unclosed-message");
    }
}

} // namespace zemok::check
