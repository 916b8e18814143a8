/*
 * Writes findings to a stream as plain lines, as JSON put together by hand, or as a SARIF log
 * built as a tree and dumped at the end. Files and findings keep the order they come in. The forms
 * differ in how they treat script bytes: the plain lines pass them on as they are, the JSON
 * escapes them one by one, and SARIF converts them from the code page to UTF-8. SARIF results
 * point to their rule by its place in the catalogue, which the rule list has to follow.
 */
#include "check/FindingReport.h"

#include "check/CodePage.h"
#include "check/RuleCatalog.h"
#include "zemok_version.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <string_view>

namespace zemok::check {

namespace {

// Script texts are bytes of the Windows code page: a byte above 127 is written as the Latin-1
// character of its value, so the JSON stays valid UTF-8.
std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        unsigned char ch = static_cast<unsigned char>(c);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += c;
        } else if (ch < 32 || ch > 126) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A file name as a URI reference: "/" between the parts, each byte outside the unreserved ones
// written as %XX; an absolute name becomes a file: URI.
std::string artifactUri(const std::string& file) {
    std::string path = file;
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    bool absolute = !path.empty() && path[0] == '/';
    bool drive = path.size() > 2 && path[1] == ':' && path[2] == '/';
    std::string out = absolute ? "file://" : drive ? "file:///" : "";
    for (char c : path) {
        unsigned char ch = static_cast<unsigned char>(c);
        if (std::isalnum(ch) || std::string_view("-._~/:").find(c) != std::string_view::npos) {
            out += c;
        } else {
            // Holds "%", two hex digits and the closing zero, with no room to spare.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", ch);
            out += escaped;
        }
    }
    return out;
}

nlohmann::json sarifRules() {
    nlohmann::json rules = nlohmann::json::array();
    // Keeps the catalogue's order, because ruleIndex gives positions in this list.
    for (const RuleInfo& rule : ruleCatalog())
        rules.push_back(
            {{"id", rule.name}, {"shortDescription", {{"text", rule.summary}}}, {"helpUri", ruleUrl(rule.name)}});
    return rules;
}

// The name has to be in the catalogue: 0 is also the index of its first rule.
std::size_t ruleIndex(const std::string& name) {
    const std::vector<RuleInfo>& rules = ruleCatalog();
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (rules[i].name == name) return i;
    return 0;
}

nlohmann::json sarifResult(const std::string& file, const Finding& finding, const CodePage& ansi) {
    nlohmann::json region = {{"startLine", finding.line}, {"startColumn", finding.column}};
    // The name becomes UTF-8 first and is percent-encoded after, so each %XX stands for a UTF-8
    // byte.
    nlohmann::json location = {
        {"physicalLocation", {{"artifactLocation", {{"uri", artifactUri(hostNameToUtf8(file))}}}, {"region", region}}}};
    return {{"ruleId", finding.rule},
            {"ruleIndex", ruleIndex(finding.rule)},
            {"level", severityName(finding.severity)},
            {"message", {{"text", ansi.ansiToUtf8(finding.text)}}},
            {"locations", nlohmann::json::array({location})}};
}

} // namespace

void writeFindingsSarif(std::ostream& out, const std::vector<FileFindings>& checked, unsigned codePage) {
    CodePage ansi(codePage);
    nlohmann::json results = nlohmann::json::array();
    for (const FileFindings& file : checked)
        for (const Finding& finding : file.findings)
            results.push_back(sarifResult(file.file, finding, ansi));
    nlohmann::json driver = {{"name", "zemok-check"},
                             {"version", ZEMOK_VERSION_STRING},
                             {"informationUri", ruleUrl("checking-a-script-before-it-runs")},
                             {"rules", sarifRules()}};
    nlohmann::json log = {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
                          {"version", "2.1.0"},
                          {"runs", nlohmann::json::array({{{"tool", {{"driver", driver}}}, {"results", results}}})}};
    // With the replace handler, a string that is not valid UTF-8 gets replacement characters; the
    // default handler would throw and the log would be lost.
    out << log.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

void writeFindingLines(std::ostream& out, const FileFindings& checked) {
    for (const Finding& finding : checked.findings)
        out << checked.file << ':' << finding.line << ':' << finding.column << ": " << severityName(finding.severity)
            << ": " << finding.text << " [" << finding.rule << "]\n";
}

void writeFindingsJson(std::ostream& out, const std::vector<FileFindings>& checked) {
    out << "[";
    const char* separator = "\n";
    for (const FileFindings& file : checked)
        for (const Finding& finding : file.findings) {
            out << separator << "  {\"file\": " << jsonText(file.file) << ", \"line\": " << finding.line
                << ", \"column\": " << finding.column << ", \"severity\": \"" << severityName(finding.severity)
                << "\", \"rule\": " << jsonText(finding.rule) << ", \"message\": " << jsonText(finding.text)
                << ", \"url\": " << jsonText(ruleUrl(finding.rule)) << "}";
            separator = ",\n";
        }
    // A separator that still has its first value means no finding was written, even if files were
    // checked: the output is then "[]". Otherwise the bracket closes on a line of its own.
    out << (checked.empty() || std::string(separator) == "\n" ? "]\n" : "\n]\n");
}

} // namespace zemok::check
