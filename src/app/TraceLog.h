// The trace log: when zemok.ini names a file in [default] trace=, the run is appended to it, one
// line at a time. Every line begins with the time and the copy's instance in brackets (its
// $INSTANCE when it started), so the logs of copies that share one file can be told apart:
//   1996-03-07 09:05:30.00 [1] start ZEMOK 2.28, command line: /M C:\S\RUN.SCR ***, script C:\S\RUN.SCR
//   1996-03-07 09:05:30.00 [1] 12: COPY A.TXT B.TXT => 0
//   1996-03-07 09:05:31.00 [1] box "Setup": Install now? => taken: Y (errorlevel 1)
//   1996-03-07 09:05:31.00 [1] end: script ended, exit code 0
// The first line names the program's version, the command line and the script's full name; each
// executed line follows with its number, the line as expanded and the error level it left; the
// last line says how the run ended ("Label not found: X", "load failed: not found", "closed")
// and the exit code. With /Q every box that was taken without being shown is a line too.
// The file is the one /L names, else the one zemok.ini's trace key names.
// Each line is written as soon as it is known, so the log of a killed run ends with the last
// line that ran. Passwords are masked (see LoggedLine, and commandLineForLog for the command
// line's parameters). Without the key there is no log; a file that cannot be opened gives none
// either, and the script runs as it would without.
#pragma once

#include "base/Interpreter.h"
#include "base/LineObserver.h"
#include "engine/LoggedLine.h"
#include "platform/LogFiles.h"

#include <memory>

namespace zemok {

class TraceLog : public LineObserver {
  public:
    // Null when there is to be no log. `commandLine` is the program's, as Windows passed it.
    static std::unique_ptr<TraceLog> open(Interpreter& interpreter, std::string_view commandLine);

    TraceLog(Interpreter& interpreter, std::unique_ptr<AppendFile> file, std::string commandLine);

    void lineStarts(int number, const ParsedLine& line) override;
    void lineRan(int number, std::int16_t errorLevel) override;
    void runStarts(const ShortString& script) override;
    void runEnds(std::string_view how, int exitCode) override;
    void boxTaken(std::string_view caption, std::string_view text, std::string_view answer) override;

  private:
    // The time and the instance that begin every line, and a blank.
    std::string lineStart();

    Interpreter& interpreter_;
    std::unique_ptr<AppendFile> file_;
    std::string commandLine_; // as commandLineForLog shows it
    unsigned instance_;       // $INSTANCE when the log was opened
    ParsedLine line_;         // the line that runs now, as it was before IF replaced it
    LineMasker masker_;
};

} // namespace zemok
