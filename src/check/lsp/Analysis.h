// One open document as the checker read it: its findings, its script, where its names stand,
// and the protocol's forms of positions. Each feature of the server answers from this.
#pragma once

#include "check/Checker.h"
#include "check/CodePage.h"
#include "check/lsp/ScriptIndex.h"
#include "check/lsp/TextDocument.h"

namespace zemok::check::lsp {

struct Analysis {
    std::string uri;
    const TextDocument& document;
    const CodePage& ansi;
    CheckResult checked;
    ScriptIndex index;
};

// The protocol's 0-based positions and ranges for the 1-based lines and columns of the checker.
Json position(std::size_t line, std::size_t column);
Json rangeOf(const Span& span);
// The 1-based line and column of a request's "position".
std::pair<std::size_t, std::size_t> lineAndColumn(const Json& params);

Json diagnosticsOf(const Analysis& analysis);
Json hover(const Analysis& analysis, const Json& params);
Json completion(const Analysis& analysis, const Json& params);
Json definition(const Analysis& analysis, const Json& params);
Json references(const Analysis& analysis, const Json& params);
Json rename(const Analysis& analysis, const Json& params);
Json documentSymbols(const Analysis& analysis);
Json foldingRanges(const Analysis& analysis);
Json codeActions(const Analysis& analysis, const Json& params);

} // namespace zemok::check::lsp
