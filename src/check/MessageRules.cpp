#include "check/Rules.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"

namespace zemok::check {

namespace {

std::string trimmedBlanks(std::string_view text) {
    return trimRightChar(trimLeftChar(ShortString(text), ' '), ' ').str();
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        items.push_back(text.substr(from, comma - from));
    items.push_back(text.substr(from));
    return items;
}

// A key, "-" after it marking the default; a lone "-" is the key "-" itself.
bool isKeyItem(std::string item) {
    if (item.size() > 1 && item.back() == '-') item.pop_back();
    if (item.size() == 1) return true;
    ShortString upper = upperCase(item);
    return upper == "$C" || upper == "$E" || upper == "$S" || upper == "$A";
}

void checkChoice(const CheckedLine& line, const std::string& items, Findings& findings) {
    int listed = 0;
    for (const std::string& item : splitAtCommas(items)) {
        if (!item.empty() && item[0] == '#') {
            if (!parseNumber(item.substr(1)))
                report(findings, line.number, 1, Severity::warning,
                       "the time-out \"" + item + "\" is no number: the choice waits without a time limit",
                       "number-argument");
        } else if (item.find('#') != std::string::npos) {
            report(findings, line.number, 1, Severity::warning,
                   "\"" + item +
                       "\": a # item must be an item of its own; inside another it joins that item with the next one",
                   "end-line");
        } else if (!isKeyItem(item)) {
            report(findings, line.number, 1, Severity::warning,
                   "\"" + item + "\" is no key: an item is one character, or $C, $E, $S or $A", "end-line");
        } else if (++listed == 10) {
            report(findings, line.number, 1, Severity::warning,
                   "only the first nine items have numbers of their own: the tenth gives 1, like the first",
                   "end-line");
        }
    }
}

// The end line as MESSAGE reads it: ".ASK name", ".CHOICE items", else ".[label][,seconds]".
void checkEndLine(const CheckedLine& line, Findings& findings) {
    std::string options = trimmedBlanks(std::string_view(line.text).substr(1));
    if (holdsReference(options)) return;
    std::string upper = upperCase(options).str();
    if (upper == "ASK" || upper == "CHOICE") {
        report(findings, line.number, 1, Severity::warning,
               "." + options + " without anything after it is a plain message whose button reads " + options,
               "end-line");
    } else if (upper.rfind("CHOICE ", 0) == 0) {
        checkChoice(line, trimLeftChar(ShortString(options.substr(7)), ' ').str(), findings);
    } else if (upper.rfind("ASK ", 0) != 0) {
        std::string plain = trimRightChar(trimLeftChar(ShortString(options), ','), ',').str();
        std::size_t comma = plain.find(',');
        if (comma != std::string::npos && comma > 0 && !parseNumber(plain.substr(comma + 1)))
            report(findings, line.number, 1, Severity::warning,
                   "\"" + plain.substr(comma + 1) + "\" is no number of seconds: the button reads \"" +
                       plain.substr(comma + 1) + "\" and the dialog closes after 20 seconds",
                   "end-line");
    }
}

} // namespace

void checkMessageBlocks(const CheckedScript& script, Findings& findings) {
    for (const CheckedLine& line : script.lines) {
        if (line.role == LineRole::blockEnd) checkEndLine(line, findings);
        if (line.role == LineRole::blockFile && trimmedBlanks(std::string_view(line.text).substr(1)).empty())
            report(findings, line.number, 1, Severity::warning, "an @ line without a file name adds nothing",
                   "message-include");
    }
    if (script.openBlock) {
        const CheckedLine& line = script.lines[*script.openBlock - 1];
        report(findings, line.number, line.statements.back().column, Severity::error,
               "the script ends inside this MESSAGE block: no line begins with \".\", so the dialog never shows",
               "unclosed-message");
    }
}

} // namespace zemok::check
