/*
 * Writes findings as plain text lines or as one JSON array. Both forms keep the order in which the
 * rules added the findings. The JSON form passes file name, rule and message through jsonText,
 * while the text form writes their bytes as they are.
 */
#include "check/FindingReport.h"

#include <cstdio>

namespace zemok::check {

namespace {

// Script texts are bytes of the Windows code page: a byte above 127 is written as the Latin-1
// character of its value, so the JSON stays valid UTF-8.
std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // A plain char may be signed: byte 0xE9 would then print as ffffffe9 instead of 00e9.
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

} // namespace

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
                << "\", \"rule\": " << jsonText(finding.rule) << ", \"message\": " << jsonText(finding.text) << "}";
            separator = ",\n";
        }
    // An unchanged separator means that no finding was written, even if files were checked; the
    // array then closes as [] on one line.
    out << (checked.empty() || std::string(separator) == "\n" ? "]\n" : "\n]\n");
}

} // namespace zemok::check
