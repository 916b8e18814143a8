// Told of every line the run loop executes (lines passed over by a label search are not): the
// dry run writes its transcript from it, the trace log its lines. Line numbers count the
// script's physical lines from 1; the then-part of an IF runs under the number of its IF.
#pragma once

#include "base/ParsedLine.h"

#include <cstdint>

namespace zemok {

class LineObserver {
  public:
    virtual ~LineObserver() = default;
    // The line is about to run (before its TRACE box); `line` is its expanded and parsed form,
    // taken now because IF replaces it with its then-part.
    virtual void lineStarts(int number, const ParsedLine& line) = 0;
    // The line has run and left this error level.
    virtual void lineRan(int number, std::int16_t errorLevel) = 0;
};

} // namespace zemok
