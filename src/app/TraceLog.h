// The trace log: when zemok.ini names a file in [default] trace=, every executed line is
// appended to it with the time, the line's number, the line as expanded and the error level it
// left ("1996-03-07 09:05:30.00 12: COPY A.TXT B.TXT => 0"). Each line is written as soon as
// it has run, so the log of a killed run ends with the last line that ran. Passwords are
// masked (see LoggedLine). Without the key there is no log; a file that cannot be opened
// gives none either, and the script runs as it would without.
#pragma once

#include "base/Interpreter.h"
#include "base/LineObserver.h"
#include "engine/LoggedLine.h"
#include "platform/LogFiles.h"

#include <memory>

namespace zemok {

class TraceLog : public LineObserver {
  public:
    // Null when there is to be no log.
    static std::unique_ptr<TraceLog> open(Interpreter& interpreter);

    TraceLog(Interpreter& interpreter, std::unique_ptr<AppendFile> file)
        : interpreter_(interpreter), file_(std::move(file)) {}

    void lineStarts(int number, const ParsedLine& line) override;
    void lineRan(int number, std::int16_t errorLevel) override;

  private:
    std::string timeStamp();

    Interpreter& interpreter_;
    std::unique_ptr<AppendFile> file_;
    ParsedLine line_; // the line that runs now, as it was before IF replaced it
    LineMasker masker_;
};

} // namespace zemok
