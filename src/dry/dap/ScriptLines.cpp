/*
 * Splits a script into lines, records for each whether it can run on its own, and answers from
 * that record where a breakpoint can go. The record has one entry per line, so every path through
 * the constructor's loop must add one, or later line numbers shift.
 */
#include "dry/dap/ScriptLines.h"

#include "base/ParsedLine.h"

namespace zemok::dry::dap {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // "A\r\nB\r\n" gives two lines: the final break starts no further one, while an empty line in
    // between is kept.
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

} // namespace

// A MESSAGE reads the lines after it up to the one that begins with "."; those never run.
ScriptLines::ScriptLines(const std::string& scriptText) {
    bool inMessageBlock = false;
    for (const std::string& text : splitLines(scriptText)) {
        if (inMessageBlock) {
            runnable_.push_back(false);
            if (!text.empty() && text[0] == '.') inMessageBlock = false; // before any trimming
            continue;
        }
        ParsedLine parsed;
        parsed.line = ShortString(text);
        parsed.parseLine(false);
        bool runs = parsed.command != CommandId::CommentLine && parsed.command != CommandId::LabelLine;
        runnable_.push_back(runs);
        if (parsed.command == CommandId::MESSAGE) inMessageBlock = true;
    }
}

std::optional<int> ScriptLines::runnableFrom(int line) const {
    for (int i = line < 1 ? 0 : line - 1; i < count(); ++i)
        if (runnable_[static_cast<std::size_t>(i)]) return i + 1;
    return std::nullopt;
}

} // namespace zemok::dry::dap
