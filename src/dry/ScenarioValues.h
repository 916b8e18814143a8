// The kinds of values a scenario file holds, each read with an error that names the entry:
// durations ("5s", "250ms", "2m", "1h", "0:01:30", a bare number of seconds), yes/no, full
// DOS names on a drive, dates and times of day, whole numbers.
#pragma once

#include "dry/IniText.h"

#include <cstdint>
#include <string>

namespace zemok::dry {

// Where a value came from, for the error message.
struct ValueSource {
    const std::string& file;
    const IniEntry& entry;
};

std::uint64_t durationValue(const ValueSource& source, const std::string& text);
bool yesNoValue(const ValueSource& source);
long wholeNumberValue(const ValueSource& source, const std::string& text, long lowest, long highest);
// A name such as "C:\DIR\FILE.TXT": a drive letter, ":" and "\"; returned in upper case, or as
// written where the run shows the name as the system was given it.
enum class LetterCase { upper, kept };
std::string dosPathValue(const ValueSource& source, const std::string& text, LetterCase letterCase = LetterCase::upper);
// "1996-03-07" and "09:05:30".
void dateValue(const ValueSource& source, int& year, int& month, int& day);
void timeOfDayValue(const ValueSource& source, int& hour, int& minute, int& second);

[[noreturn]] void badValue(const ValueSource& source, const std::string& what);

} // namespace zemok::dry
