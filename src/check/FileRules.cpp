/*
 * Turns what the loader noted about the script as a whole into findings: a failed read, a file
 * type that does not load, a character outside the code page, a cut at the checker's line limit,
 * and overlong lines. The tests stand side by side, so one script can get several findings; only a
 * failed read keeps the file type from being judged.
 */
#include "check/Rules.h"

namespace zemok::check {

namespace {

// Why the interpreter's load check refuses a file of this type.
std::string whyNotLoaded(const std::string& type) {
    if (type == "UNIX") return "its lines end in LF alone";
    if (type == "MAC") return "its lines end in CR alone";
    if (type == "BIN") return "it is not a text file";
    if (type == "PS" || type == "PCL") return "it is a printer file (" + type + ")";
    // Every type not named above ends here, so a new type needs its own line or it gets this
    // reason.
    return "it is shorter than 3 bytes or has no line end in its first 720 bytes";
}

} // namespace

void checkFileRules(const CheckedScript& script, Findings& findings) {
    if (script.readFailed) report(findings, 1, 1, Severity::error, "the file cannot be read to its end", "file-load");
    if (!script.readFailed && script.fileType != "TXT")
        report(findings, 1, 1, Severity::error,
               "the script does not load (\"Error loading script file.\"): " + whyNotLoaded(script.fileType) +
                   "; a script needs CR LF line ends",
               "file-load");
    if (script.notInCodePage)
        report(findings, script.lines.size() + 1, 1, Severity::error,
               "the script does not load (\"Error loading script file.\"): this line of a UTF-8 script holds a "
               "character the ANSI code page cannot hold (the checker reads code page " +
                   std::to_string(script.codePage) + ", --codepage N chooses another)",
               "file-load");
    if (script.cutShort)
        report(findings, script.lines.size(), 1, Severity::warning,
               "the checker reads the first " + std::to_string(script.lines.size()) + " lines only", "file-load");
    constexpr std::size_t longest = ShortString::maxLength; // what the line reader keeps of a line
    // A line of exactly the longest length passes; for a longer one the column is that of the
    // first character not read.
    for (const CheckedLine& line : script.lines)
        if (line.length > longest)
            report(findings, line.number, longest + 1, Severity::warning,
                   "this line has " + std::to_string(line.length) + " characters: only the first " +
                       std::to_string(longest) + " are read, the rest is never run",
                   "line-too-long");
}

} // namespace zemok::check
