/*
 * Filters the findings of a finished check by the disable comments in the script and by the
 * caller's options. The comments are first gathered into one set of names for the whole script and
 * one set for each line, while unknown names become findings of their own. Those join the rest
 * before the filter runs, so they can be switched off like any other. It has to run after the
 * rules, since it only removes what is already in the list.
 */
#include "check/Suppressions.h"

#include "check/RuleCatalog.h"
#include "check/Rules.h"

#include <algorithm>
#include <map>
#include <set>

namespace zemok::check {

namespace {

constexpr std::string_view marker = "zemok-check";

struct DisableComment {
    bool wholeFile = false;
    std::string list;
    std::size_t listColumn = 1;
};

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at;
}

// "; zemok-check disable=..." on a comment line; none for any other line.
std::optional<DisableComment> disableCommentOf(const CheckedLine& line) {
    if (line.role != LineRole::comment) return std::nullopt;
    std::string_view text = line.text;
    std::size_t at = skipBlanks(text, 0);
    if (at >= text.size() || text[at] != ';') return std::nullopt; // an empty line is a comment too
    at = skipBlanks(text, at + 1);
    if (text.substr(at, marker.size()) != marker) return std::nullopt;
    at = skipBlanks(text, at + marker.size());
    DisableComment comment;
    for (std::string_view key : {"disable-file=", "disable="}) {
        if (text.substr(at, key.size()) != key) continue;
        // "disable=" has 8 characters, so only the longer key passes. A new key in the list above
        // would have to fit this test.
        comment.wholeFile = key.size() > 8;
        // Columns count from 1: in "; zemok-check disable=unreachable" the list starts at offset
        // 22, which is column 23.
        comment.listColumn = at + key.size() + 1;
        comment.list = std::string(text.substr(at + key.size()));
        return comment;
    }
    return std::nullopt;
}

// With least at warning each severity passes; with any other value only errors do.
bool reportedAtAll(const Finding& finding, const CheckOptions& options) {
    return !options.disabledRules.count(finding.rule) &&
           (options.least == Severity::warning || finding.severity == Severity::error);
}

} // namespace

// For "a,b , c" the pieces are "a", "b " and " c", trimmed to a, b and c. Empty or blank pieces
// are dropped, so "a,,b" gives two names and an empty list gives none.
std::vector<std::string> ruleNamesOf(std::string_view list) {
    std::vector<std::string> names;
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = list.find(',', from);
        std::string_view name =
            list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        std::size_t first = name.find_first_not_of(" \t"), last = name.find_last_not_of(" \t");
        if (first != std::string_view::npos) names.emplace_back(name.substr(first, last - first + 1));
        if (comma == std::string_view::npos) return names;
        from = comma + 1;
    }
}

void applySuppressions(const CheckedScript& script, const CheckOptions& options, Findings& findings) {
    std::set<std::string> fileWide;
    std::map<std::size_t, std::set<std::string>> byLine;
    Findings unknown;
    for (const CheckedLine& line : script.lines) {
        std::optional<DisableComment> comment = disableCommentOf(line);
        if (!comment) continue;
        for (const std::string& name : ruleNamesOf(comment->list)) {
            if (!isKnownRule(name))
                report(unknown, line.number, comment->listColumn, Severity::warning,
                       "zemok-check knows no rule \"" + name + "\": this comment switches nothing off", "unknown-rule");
            (comment->wholeFile ? fileWide : byLine[line.number + 1]).insert(name);
        }
    }
    // Added before the filter, so "disable=unknown-rule" on the line above a comment, or for the
    // whole file, also silences these.
    findings.insert(findings.end(), unknown.begin(), unknown.end());
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&](const Finding& finding) {
                                      auto on = byLine.find(finding.line);
                                      return !reportedAtAll(finding, options) || fileWide.count(finding.rule) ||
                                             (on != byLine.end() && on->second.count(finding.rule));
                                  }),
                   findings.end());
}

} // namespace zemok::check
