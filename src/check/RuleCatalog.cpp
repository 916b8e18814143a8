/*
 * Keeps the fixed table of rules, looks names up in it and turns a name into a link. Disable
 * comments in scripts are checked against this one table, so a name that is absent here counts as
 * unknown even if a rule reports under it. Names are compared as exact text, with no trimming and
 * no change of case.
 */
#include "check/RuleCatalog.h"

#include "zemok_version.h"

#include <algorithm>

namespace zemok::check {

// The table is built on the first call and lives until the program ends, so a caller may keep the
// reference. The entries are views of string literals and stay valid as long.
const std::vector<RuleInfo>& ruleCatalog() {
    // A name is also the literal a rule hands to report(), the word authors write in disable
    // comments and the anchor in ruleUrl. Renaming an entry only here would give scripts that
    // disable the old name an unknown-rule finding.
    static const std::vector<RuleInfo> rules = {
        {"file-load", "a file ZEMOK refuses to load, or one that cannot be read"},
        {"line-too-long", "a line of more than 255 characters: the rest is never run"},
        {"unknown-command", "a first word one slip away from a command, which starts a program"},
        {"foreign-command", "a command of another script language, which starts a program of that name"},
        {"tab-after-command", "a command word followed by a tab: the line is started as a program"},
        {"missing-label", "a GOTO to a label no line defines"},
        {"duplicate-label", "a label defined a second time: GOTO lands after the first"},
        {"unreachable", "a line after EXIT or a GOTO of its own that no label comes before"},
        {"unclosed-message", "a MESSAGE whose block the script ends in"},
        {"end-line", "an end line of a MESSAGE block that says something else than it seems"},
        {"message-include", "an @ line without a file name"},
        {"if-malformed", "a condition IF cannot read: always false, also with NOT"},
        {"if-errorlevel-digits", "IF ERRORLEVEL with a number of three or more characters"},
        {"if-errorlevel-zero", "IF ERRORLEVEL 0, which always holds"},
        {"if-empty-parameter", "IF %1==...: without a parameter it is no comparison"},
        {"if-blank-equals", "a blank beside =="},
        {"if-number-compare", "==> before a text that is no number: the texts are compared, > included"},
        {"if-then-part", "a command word taken for a missing operand"},
        {"if-message", "a MESSAGE as a then-part"},
        {"missing-argument", "a command without the argument it needs: it does nothing or fails with 2"},
        {"number-argument", "no number where one is due"},
        {"show-placement", "a SHOW placement that is none, or a placement and a keyword together"},
        {"number-title", "a WAITOPEN or WAITCLOSE time-out that is no number, or a number alone"},
        {"quoted-title", "a window title in quotes: the quotes are part of it"},
        {"set-syntax", "SET without =, or a name that ends in a blank"},
        {"set-builtin", "SET of a built-in name: never read back"},
        {"unset-variable", "a variable read that no line sets"},
        {"inc-not-number", "INC of a variable whose every SET gives it a text that is no number"},
        {"unclosed-reference", "a % that begins a name and has no closing %: it is dropped"},
        {"unknown-rule", "a disable comment or switch naming no rule of the checker"},
    };
    return rules;
}

// A linear search, so the order of the table does not matter: "unreachable" is found,
// "Unreachable" and an empty name are not.
bool isKnownRule(std::string_view name) {
    const std::vector<RuleInfo>& rules = ruleCatalog();
    return std::any_of(rules.begin(), rules.end(), [&](const RuleInfo& rule) { return rule.name == name; });
}

// The name is appended unchecked as the fragment: "if-message" gives the reference address
// followed by "#if-message".
std::string ruleUrl(std::string_view name) { return std::string(ZEMOK_REFERENCE_URL) + "#" + std::string(name); }

} // namespace zemok::check
