#include "app/TraceLog.h"

#include "base/IniWrites.h"

#include <cstdio>

namespace zemok {

std::unique_ptr<TraceLog> TraceLog::open(Interpreter& interpreter) {
    std::string name = interpreter.platform.profiles.readPrivate("zemok.ini", "default", "trace", "");
    // A log file marked read-only is left as it is: no log is written.
    if (name.empty() || isReadOnlyFile(interpreter.platform.dos, name)) return nullptr;
    std::unique_ptr<AppendFile> file = interpreter.platform.logs.openForAppend(name);
    if (!file) return nullptr;
    auto log = std::make_unique<TraceLog>(interpreter, std::move(file));
    // A command line may carry a password, so command mode names no script here; its one line
    // is logged, masked, as line 1.
    InterpreterState& state = interpreter.state;
    log->file_->appendLine(log->timeStamp() + " start " + (state.commandMode ? "/C" : state.scriptName.str()));
    return log;
}

std::string TraceLog::timeStamp() {
    DateTime t = interpreter_.platform.clock.now();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.hundredths);
    return text;
}

void TraceLog::lineStarts(int, const ParsedLine& line) { line_ = line; }

void TraceLog::lineRan(int number, std::int16_t errorLevel) {
    file_->appendLine(timeStamp() + " " + std::to_string(number) + ": " + masker_.mask(interpreter_, line_) + " => " +
                      std::to_string(errorLevel));
}

} // namespace zemok
