// Hover and completion: what a word means, and what may be written where the cursor stands.
#include "LanguageDocs.h"
#include "base/TextOps.h"
#include "check/Rules.h"
#include "check/lsp/Analysis.h"
#include "engine/ConditionTable.h"
#include "variables/BuiltinNames.h"
#include "windows/ShowModes.h"
#include "windows/WaitCommands.h"

namespace zemok::check::lsp {

namespace {

// Exact comparison, so words must come in the case the table uses. Null means the word has no
// entry, and callers have to allow for that.
const LanguageDoc* docOf(std::string_view name) {
    for (const LanguageDoc& doc : languageDocs)
        if (doc.name == name) return &doc;
    return nullptr;
}

// The syntax goes into a fenced block ahead of the summary; an entry without syntax gives the
// summary alone.
std::string docText(const LanguageDoc& doc) {
    std::string text;
    if (!doc.syntax.empty()) text = "```zemok\n" + std::string(doc.syntax) + "\n```\n\n";
    return text + std::string(doc.summary);
}

Json markdown(const std::string& text, const Span& span) {
    return {{"contents", {{"kind", "markdown"}, {"value", text}}}, {"range", rangeOf(span)}};
}

// Lines count from 1, and a number outside the script gives an empty text. The checker holds lines
// in the ANSI code page, while the protocol's JSON must be UTF-8, hence the conversion.
std::string lineText(const Analysis& analysis, std::size_t line) {
    const std::vector<CheckedLine>& lines = analysis.checked.script.lines;
    return line >= 1 && line <= lines.size() ? analysis.ansi.ansiToUtf8(lines[line - 1].text) : "";
}

std::string nameHover(const Analysis& analysis, const Occurrence& name) {
    // The list must not be empty, which holds because the name was itself found in the index. Only
    // the front entry is looked at, so this relies on the index putting a definition ahead of the
    // uses.
    std::vector<const Occurrence*> all = analysis.index.occurrencesOf(name.kind, name.name);
    const Occurrence* first = all.front()->definition ? all.front() : nullptr;
    std::string shown = analysis.ansi.ansiToUtf8(name.name);
    if (name.kind == NameKind::label)
        return first ? "label **:" + shown + "**, line " + std::to_string(first->span.line)
                     : "no line defines the label **:" + shown + "**";
    // Documentation wins over the place of the first SET, so a documented variable shows its
    // summary even when the script sets it. Labels have returned by now and never get this text.
    if (const LanguageDoc* doc = docOf(name.name)) return "**" + shown + "**: " + std::string(doc->summary);
    if (!first) return "**" + shown + "**: no line of the script sets it";
    return "**" + shown + "**, first set at line " + std::to_string(first->span.line) + ":\n```zemok\n" +
           lineText(analysis, first->span.line) + "\n```";
}

} // namespace

Json hover(const Analysis& analysis, const Json& params) {
    auto [line, column] = lineAndColumn(params);
    // Names are tried before command words. A name always yields a text, but a command without
    // documentation falls through to null, which tells the editor to show no hover.
    if (const Occurrence* name = analysis.index.nameAt(line, column))
        return markdown(nameHover(analysis, *name), name->span);
    if (const CommandWord* command = analysis.index.commandAt(line, column))
        if (const LanguageDoc* doc = docOf(command->word)) return markdown(docText(*doc), command->span);
    return nullptr;
}

namespace {

// Completion item kinds of the protocol.
constexpr int keywordKind = 14, variableKind = 6, referenceKind = 18;

// The detail is left out when empty instead of being sent as an empty string.
Json item(std::string_view label, int kind, std::string_view detail = {}) {
    Json entry = {{"label", std::string(label)}, {"kind", kind}};
    if (!detail.empty()) entry["detail"] = std::string(detail);
    return entry;
}

// The editor's line up to the cursor (the cursor's column counts UTF-16 units).
std::string prefixOf(const TextDocument& document, std::size_t line, std::size_t column) {
    const std::string& text = document.text();
    std::size_t at = 0;
    for (std::size_t passed = 1; passed < line && at != std::string::npos; ++passed) {
        at = text.find_first_of("\r\n", at);
        if (at != std::string::npos) at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    if (at == std::string::npos) return "";
    std::size_t end = text.find_first_of("\r\n", at);
    std::string whole = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::size_t bytes = 0;
    for (std::size_t units = 1; units < column && bytes < whole.size(); ++units) {
        unsigned char lead = static_cast<unsigned char>(whole[bytes]);
        bytes += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return whole.substr(0, std::min(bytes, whole.size()));
}

// An odd number of percent signs means the last one is still open: "SET $B=%$A" has one and is
// inside, "SET $B=%$A%" has two and is not.
bool insideReference(const std::string& prefix) {
    std::size_t percents = 0;
    for (char ch : prefix)
        percents += ch == '%';
    return percents % 2 == 1;
}

// The words before the one being written, upper case.
std::vector<std::string> wordsBefore(const std::string& prefix) {
    // Cuts at the last blank, so the unfinished word does not count: "IF NOT ex" gives IF and NOT,
    // "GOTO " gives GOTO, and "GO" gives no words, which makes addWords offer the commands.
    std::string done =
        prefix.substr(0, prefix.find_last_of(" \t") == std::string::npos ? 0 : prefix.find_last_of(" \t"));
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = done.find_first_not_of(" \t", at)) != std::string::npos) {
        std::size_t end = done.find_first_of(" \t", at);
        words.push_back(upperCase(ShortString(done.substr(at, end - at))).str());
        at = end == std::string::npos ? done.size() : end;
    }
    return words;
}

void addVariables(const Analysis& analysis, Json& items) {
    for (const std::string& name : analysis.index.namesOf(NameKind::variable))
        items.push_back(item(analysis.ansi.ansiToUtf8(name), variableKind));
    // Built-in names without documentation are not offered.
    for (std::string_view name : builtinNames)
        if (const LanguageDoc* doc = docOf(name)) items.push_back(item(name, variableKind, doc->summary));
}

// Chooses the offers by the finished words alone; where no case fits, as after "INC ", the list
// stays empty. GOTO is tested as the last word, so labels are also offered when it is the
// then-part of an IF, while SHOW, RUN and WAIT must be the first word of the line.
void addWords(const std::vector<std::string>& before, const Analysis& analysis, Json& items) {
    std::string last = before.empty() ? "" : before.back();
    if (before.empty()) {
        for (std::string_view word : commandWordList()) {
            const LanguageDoc* doc = docOf(word);
            items.push_back(item(word, keywordKind, doc ? doc->syntax : std::string_view()));
        }
    } else if (last == "GOTO") {
        for (const std::string& name : analysis.index.namesOf(NameKind::label))
            items.push_back(item(analysis.ansi.ansiToUtf8(name), referenceKind));
    } else if (before.front() == "IF" && (before.size() == 1 || (before.size() == 2 && last == "NOT"))) {
        for (const ConditionKeyword& row : conditionKeywords())
            items.push_back(item(row.keyword, keywordKind));
        // NOT is offered directly after IF only, so a second NOT is not suggested.
        if (before.size() == 1) items.push_back(item("NOT", keywordKind));
    } else if (before.size() == 1 && (last == "SHOW" || last == "RUN")) {
        for (std::string_view word : showKeywords())
            items.push_back(item(word, keywordKind));
    } else if (before.size() == 1 && last == "WAIT") {
        for (std::string_view word : waitWords)
            items.push_back(item(word, keywordKind));
    }
}

} // namespace

Json completion(const Analysis& analysis, const Json& params) {
    auto [line, column] = lineAndColumn(params);
    std::string prefix = prefixOf(analysis.document, line, column);
    Json items = Json::array();
    // An open % takes precedence over the words before it: within a reference only variables make
    // sense, whatever the command is.
    if (insideReference(prefix))
        addVariables(analysis, items);
    else
        addWords(wordsBefore(prefix), analysis, items);
    // The offers are not narrowed by the letters already typed. Marking the list as complete lets
    // the editor filter it itself while the word grows, without a new request for each letter.
    return {{"isIncomplete", false}, {"items", items}};
}

} // namespace zemok::check::lsp
