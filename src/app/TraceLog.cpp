#include "app/TraceLog.h"

#include "app/CommandLine.h"
#include "base/IniWrites.h"
#include "zemok_version.h"

#include <cstdio>

namespace zemok {

// /L names this run's log in place of zemok.ini's.
std::unique_ptr<TraceLog> TraceLog::open(Interpreter& interpreter, std::string_view commandLine) {
    std::string name = interpreter.state.logFile;
    if (name.empty()) name = interpreter.platform.profiles.readPrivate("zemok.ini", "default", "trace", "");
    // A log file marked read-only is left as it is: no log is written.
    if (name.empty() || isReadOnlyFile(interpreter.platform.dos, name)) return nullptr;
    std::unique_ptr<AppendFile> file = interpreter.platform.logs.openForAppend(name);
    if (!file) return nullptr;
    return std::make_unique<TraceLog>(interpreter, std::move(file), commandLineForLog(commandLine));
}

TraceLog::TraceLog(Interpreter& interpreter, std::unique_ptr<AppendFile> file, std::string commandLine)
    : interpreter_(interpreter), file_(std::move(file)), commandLine_(std::move(commandLine)),
      instance_(interpreter.platform.environment.runningCopies()) {}

std::string TraceLog::lineStart() {
    DateTime t = interpreter_.platform.clock.now();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%02d [%u] ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.hundredths, instance_);
    return text;
}

// Command mode names no script: its one line is logged, masked, as line 1.
void TraceLog::runStarts(const ShortString& script) {
    std::string line = lineStart() + "start ZEMOK " ZEMOK_VERSION_TEXT ", command line: " + commandLine_;
    if (!interpreter_.state.commandMode) line += ", script " + script.str();
    file_->appendLine(line);
}

void TraceLog::runEnds(std::string_view how, int exitCode) {
    file_->appendLine(lineStart() + "end: " + std::string(how) + ", exit code " + std::to_string(exitCode));
}

// A box's lines are one text: its line ends are written as " | ", so the box stays one line of
// the log. Its text is masked as the script's lines are (a MESSAGE may show a password).
void TraceLog::boxTaken(std::string_view caption, std::string_view text, std::string_view answer) {
    std::string shown;
    for (char ch : masker_.maskText(interpreter_, std::string(text))) {
        if (ch == '\n')
            shown += " | ";
        else if (ch != '\r')
            shown += ch;
    }
    file_->appendLine(lineStart() + "box \"" + std::string(caption) + "\": " + shown + " => " + std::string(answer));
}

void TraceLog::lineStarts(int, const ParsedLine& line) { line_ = line; }

void TraceLog::lineRan(int number, std::int16_t errorLevel) {
    file_->appendLine(lineStart() + std::to_string(number) + ": " + masker_.mask(interpreter_, line_) + " => " +
                      std::to_string(errorLevel));
}

} // namespace zemok
