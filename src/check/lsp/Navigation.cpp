// The script's structure for the editor: where a label or a variable is defined and used,
// renaming one everywhere, the outline, and the folds.
#include "check/lsp/Analysis.h"

namespace zemok::check::lsp {

namespace {

Json location(const Analysis& analysis, const Span& span) { return {{"uri", analysis.uri}, {"range", rangeOf(span)}}; }

// Turns the 0-based position into the index's 1-based line and column. The pointer leads into the
// analysis's own index, and is null when the cursor is on no name.
const Occurrence* nameAtCursor(const Analysis& analysis, const Json& params) {
    auto [line, column] = lineAndColumn(params);
    return analysis.index.nameAt(line, column);
}

// Symbol kinds of the protocol.
constexpr int functionKind = 12, stringKind = 15;

} // namespace

Json definition(const Analysis& analysis, const Json& params) {
    const Occurrence* name = nameAtCursor(analysis, params);
    if (!name) return nullptr;
    Json found = Json::array();
    // A variable yields every place that sets it. For a label the loop stops at the first
    // definition, which occurrencesOf delivers in order of appearance.
    for (const Occurrence* occurrence : analysis.index.occurrencesOf(name->kind, name->name))
        if (occurrence->definition) {
            found.push_back(location(analysis, occurrence->span));
            if (name->kind == NameKind::label) break; // GOTO lands after the first
        }
    return found;
}

Json references(const Analysis& analysis, const Json& params) {
    const Occurrence* name = nameAtCursor(analysis, params);
    if (!name) return nullptr;
    // A client that leaves the flag out gets the definitions too, and they head the list.
    bool withDefinitions = params.value("/context/includeDeclaration"_json_pointer, true);
    Json found = Json::array();
    for (const Occurrence* occurrence : analysis.index.occurrencesOf(name->kind, name->name))
        if (withDefinitions || !occurrence->definition) found.push_back(location(analysis, occurrence->span));
    return found;
}

// Every use of the name, %...% references included, gets the new name. Nothing is renamed to a
// name the interpreter would read otherwise: one with a blank, a "%" or (for a variable) "=".
Json rename(const Analysis& analysis, const Json& params) {
    const Occurrence* name = nameAtCursor(analysis, params);
    if (!name) return nullptr;
    std::string newName = params.at("newName").get<std::string>();
    // SET cuts its argument at the first "=", so a variable renamed to "A=B" would set "A"
    // instead. The index passes over references with a "|", so such a name would be lost to later
    // lookups.
    std::string refused = name->kind == NameKind::variable ? " %=|\t" : " %\t";
    if (newName.empty() || newName.find_first_of(refused) != std::string::npos)
        throw std::invalid_argument("\"" + newName + "\" cannot be the name of a " +
                                    (name->kind == NameKind::label ? "label" : "variable"));
    Json edits = Json::array();
    // A span covers the bare name, without a label's colon or the percent signs, so %OLD% becomes
    // %NEW% with its signs kept.
    for (const Occurrence* occurrence : analysis.index.occurrencesOf(name->kind, name->name))
        edits.push_back({{"range", rangeOf(occurrence->span)}, {"newText", newName}});
    return {{"changes", {{analysis.uri, edits}}}};
}

Json documentSymbols(const Analysis& analysis) {
    Json symbols = Json::array();
    auto symbol = [&](const std::string& name, int kind, std::size_t first, std::size_t last, const Span& pick) {
        Json whole = {{"start", position(first, 1)}, {"end", position(last + 1, 1)}};
        // Names in the index are in the script's ANSI code page, while JSON text is UTF-8.
        symbols.push_back({{"name", analysis.ansi.ansiToUtf8(name)},
                           {"kind", kind},
                           {"range", whole},
                           {"selectionRange", rangeOf(pick)}});
    };
    // The extra 1 in the selection's length is for the colon.
    for (const LabelSection& section : analysis.index.sections)
        symbol(":" + section.name, functionKind, section.first, section.last,
               Span{section.first, 1, section.name.size() + 1});
    for (const MessageBlock& block : analysis.index.blocks)
        symbol("MESSAGE " + block.title, stringKind, block.first, block.last, Span{block.first, 1, 7});
    return symbols;
}

Json foldingRanges(const Analysis& analysis) {
    Json ranges = Json::array();
    auto fold = [&](std::size_t first, std::size_t last, const char* kind) {
        if (last <= first) return;
        Json range = {{"startLine", first - 1}, {"endLine", last - 1}};
        // MESSAGE blocks pass a null kind and the key is left out; label sections are marked as
        // regions.
        if (kind) range["kind"] = kind;
        ranges.push_back(range);
    };
    for (const MessageBlock& block : analysis.index.blocks)
        fold(block.first, block.last, nullptr);
    for (const LabelSection& section : analysis.index.sections)
        fold(section.first, section.last, "region");
    return ranges;
}

} // namespace zemok::check::lsp
