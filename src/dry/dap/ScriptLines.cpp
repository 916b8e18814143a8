/*
 * Reads the whole script once, at construction, into one role per line, and answers every later
 * question from that list without going back to the file. A missing script, or one whose encoding
 * scan fails, leaves the list empty, so no line has a role and no breakpoint finds a place.
 */
#include "dry/dap/ScriptLines.h"

#include "base/ScriptFile.h"

namespace zemok::dry::dap {

// A read that fails leaves the lines after it unknown: none of them takes a breakpoint.
ScriptLines::ScriptLines(std::unique_ptr<InputFile> script, Environment& environment) {
    if (!script) return;
    ScriptFile reader(std::move(script));
    ScriptEncodingScan scan;
    if (!reader.scanEncoding(scan)) return;
    if (scan.isUtf8()) reader.readAsUtf8(environment);
    LineRoles roles;
    ShortString text;
    while (!reader.atEnd() && reader.readLine(text))
        roles_.push_back(roles.next(text));
}

std::optional<LineRole> ScriptLines::roleOf(int line) const {
    if (line < 1 || line > count()) return std::nullopt;
    return roles_[static_cast<std::size_t>(line - 1)];
}

std::optional<int> ScriptLines::runnableFrom(int line) const {
    for (int i = line < 1 ? 0 : line - 1; i < count(); ++i)
        if (runsAsCommand(roles_[static_cast<std::size_t>(i)])) return i + 1;
    return std::nullopt;
}

std::string describeRole(LineRole role) {
    switch (role) {
    case LineRole::command: return "a command";
    case LineRole::comment: return "a comment";
    case LineRole::label: return "a label";
    case LineRole::messageText: return "a text line of a MESSAGE block, which its MESSAGE shows and never runs";
    case LineRole::messageInclude: return "an @ line of a MESSAGE block, which its MESSAGE reads and never runs";
    case LineRole::blockEnd: return "the end line of a MESSAGE block, which its MESSAGE reads and never runs";
    }
    return "";
}

} // namespace zemok::dry::dap
