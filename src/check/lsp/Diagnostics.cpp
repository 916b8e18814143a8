// Findings as the protocol's diagnostics, each linked to its rule's section of the reference.
#include "check/RuleCatalog.h"
#include "check/lsp/Analysis.h"

namespace zemok::check::lsp {

Json position(std::size_t line, std::size_t column) {
    return {{"line", line > 0 ? line - 1 : 0}, {"character", column > 0 ? column - 1 : 0}};
}

Json rangeOf(const Span& span) {
    return {{"start", position(span.line, span.column)}, {"end", position(span.line, span.column + span.length)}};
}

std::pair<std::size_t, std::size_t> lineAndColumn(const Json& params) {
    const Json& at = params.at("position");
    return {at.at("line").get<std::size_t>() + 1, at.at("character").get<std::size_t>() + 1};
}

namespace {

// A finding marks the word it stands on, or its line's end when it stands past the text.
Span spanOfFinding(const Analysis& analysis, const Finding& finding) {
    const std::vector<CheckedLine>& lines = analysis.checked.script.lines;
    std::string text = finding.line >= 1 && finding.line <= lines.size() ? lines[finding.line - 1].text : "";
    std::size_t from = finding.column - 1;
    if (from >= text.size()) return Span{finding.line, finding.column, 0};
    std::size_t end = text.find(' ', from);
    if (end == std::string::npos || end == from) end = text.size();
    return Span{finding.line, finding.column, end - from};
}

} // namespace

Json diagnosticsOf(const Analysis& analysis) {
    Json list = Json::array();
    for (const Finding& finding : analysis.checked.findings)
        list.push_back({{"range", rangeOf(spanOfFinding(analysis, finding))},
                        {"severity", finding.severity == Severity::error ? 1 : 2},
                        {"code", finding.rule},
                        {"codeDescription", {{"href", ruleUrl(finding.rule)}}},
                        {"source", "zemok-check"},
                        {"message", analysis.ansi.ansiToUtf8(finding.text)}});
    return list;
}

} // namespace zemok::check::lsp
