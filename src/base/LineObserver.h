// Told of every line the run loop executes (lines passed over by a label search are not): the
// dry run writes its transcript from it, the trace log its lines. Line numbers count the
// script's physical lines from 1; the then-part of an IF runs under the number of its IF.
#pragma once

#include "base/ParsedLine.h"

#include <cstdint>
#include <string_view>

namespace zemok {

class LineObserver {
  public:
    virtual ~LineObserver() = default;
    // The line is about to run (before its TRACE box); `line` is its expanded and parsed form,
    // taken now because IF replaces it with its then-part.
    virtual void lineStarts(int number, const ParsedLine& line) = 0;
    // The line has run and left this error level.
    virtual void lineRan(int number, std::int16_t errorLevel) = 0;
    // The run begins: `script` is the script's full name once it has been found, the name as
    // given when it was not, or the command text in command mode.
    virtual void runStarts(const ShortString& script) { (void)script; }
    // The run is over; `how` says how ("script ended", "Label not found: AGAIN", "load failed:
    // not found"), `exitCode` is the code the program ends with.
    virtual void runEnds(std::string_view how, int exitCode) {
        (void)how;
        (void)exitCode;
    }
    // With /Q, a box that was not shown: its caption, its text and the answer taken for it.
    virtual void boxTaken(std::string_view caption, std::string_view text, std::string_view answer) {
        (void)caption;
        (void)text;
        (void)answer;
    }
};

} // namespace zemok
