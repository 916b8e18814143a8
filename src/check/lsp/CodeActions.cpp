// Quick fixes for the findings on the lines asked about: the "did you mean" of a finding, and a
// comment that switches the rule off for that line.
#include "check/lsp/Analysis.h"

namespace zemok::check::lsp {

namespace {

// The `changes` object maps this document's URI to an array holding a single text edit.
Json edit(const Analysis& analysis, const Json& range, const std::string& text) {
    return {{"changes", {{analysis.uri, Json::array({{{"range", range}, {"newText", text}}})}}}};
}

// The diagnostic the client sent for this finding, so that the action is tied to it.
Json diagnosticFor(const Json& sent, const Finding& finding) {
    for (const Json& diagnostic : sent)
        if (diagnostic.value("code", "") == finding.rule &&
            diagnostic.value("/range/start/line"_json_pointer, -1) == static_cast<long>(finding.line) - 1)
            return Json::array({diagnostic});
    return Json::array();
}

// On a line of blanks alone find_first_not_of gives npos, and substr then returns the whole line.
std::string indentOf(const std::string& text) { return text.substr(0, text.find_first_not_of(" \t")); }

} // namespace

Json codeActions(const Analysis& analysis, const Json& params) {
    std::size_t first = params.at("/range/start/line"_json_pointer).get<std::size_t>() + 1;
    std::size_t last = params.at("/range/end/line"_json_pointer).get<std::size_t>() + 1;
    Json sent = params.value("/context/diagnostics"_json_pointer, Json::array());
    const std::vector<CheckedLine>& lines = analysis.checked.script.lines;
    Json actions = Json::array();
    for (const Finding& finding : analysis.checked.findings) {
        if (finding.line < first || finding.line > last) continue;
        if (finding.fix) {
            const Fix& fix = *finding.fix;
            std::string text = analysis.ansi.ansiToUtf8(fix.text);
            actions.push_back({{"title", "Change to " + text},
                               {"kind", "quickfix"},
                               {"isPreferred", true},
                               {"diagnostics", diagnosticFor(sent, finding)},
                               {"edit", edit(analysis, rangeOf(Span{finding.line, fix.column, fix.length}), text)}});
        }
        // A finding past the last line has no text to take an indent from, so it gets no disabling
        // action; its fix, if it has one, is already in the list.
        if (finding.line > lines.size()) continue;
        std::string comment = indentOf(lines[finding.line - 1].text) + "; zemok-check disable=" + finding.rule +
                              analysis.document.lineEnd();
        // An empty range at column 1 replaces nothing: the comment, ended by its own line end,
        // becomes a new line above the finding's.
        Json atLineStart = {{"start", position(finding.line, 1)}, {"end", position(finding.line, 1)}};
        actions.push_back({{"title", "Disable " + finding.rule + " on this line"},
                           {"kind", "quickfix"},
                           {"diagnostics", diagnosticFor(sent, finding)},
                           {"edit", edit(analysis, atLineStart, comment)}});
    }
    return actions;
}

} // namespace zemok::check::lsp
