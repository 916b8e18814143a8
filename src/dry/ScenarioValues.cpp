/*
 * Turns the text of a scenario entry into durations, yes/no answers, whole numbers, DOS paths,
 * dates and times of day. Numbers go through readDigits, which moves a shared position along the
 * text, so each reader checks separators in between and that nothing is left over at the end. Text
 * that doesn't fit ends in badValue, which throws an InputError carrying the file, line and key,
 * so callers get a usable value or an exception.
 */
#include "dry/ScenarioValues.h"

#include <cctype>

namespace zemok::dry {

namespace {

// Digits only, at most 9 of them, so the value never overflows.
bool readDigits(const std::string& text, std::size_t& at, std::uint64_t& value) {
    std::size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 9)
        value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
    // Fails when no digit was read or when a tenth digit follows: "1234567890" stops after nine
    // and is refused rather than split. On success `at` stands on the first character after the
    // number.
    return at > start && (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at])));
}

// "H:MM:SS" or "H:MM:SS.mmm".
bool clockDuration(const std::string& text, std::uint64_t& ms) {
    std::size_t at = 0;
    std::uint64_t hours, minutes, seconds, fraction = 0;
    if (!readDigits(text, at, hours) || at >= text.size() || text[at++] != ':') return false;
    if (!readDigits(text, at, minutes) || minutes > 59 || at >= text.size() || text[at++] != ':') return false;
    if (!readDigits(text, at, seconds) || seconds > 59) return false;
    if (at < text.size()) {
        std::size_t start = ++at;
        // `start` is the first place after the point, so the fraction must be exactly three
        // digits: "0:00:01.5" is refused instead of being read as 5 ms.
        if (text[start - 1] != '.' || !readDigits(text, at, fraction) || at - start != 3) return false;
    }
    ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction;
    return at == text.size();
}

bool unitDuration(const std::string& text, std::uint64_t& ms) {
    std::size_t at = 0;
    std::uint64_t number;
    if (!readDigits(text, at, number)) return false;
    std::string unit = lowerCase(text.substr(at));
    // A bare number counts as seconds, so "5" gives 5000. An unknown unit leaves the scale at 0,
    // which the return value reports as failure.
    std::uint64_t scale = unit == "ms" ? 1 : unit == "s" || unit.empty() ? 1000 : unit == "m" ? 60000 : 0;
    if (unit == "h") scale = 3600000;
    ms = number * scale;
    return scale != 0;
}

int daysInMonth(std::uint64_t year, std::uint64_t month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

void badValue(const ValueSource& source, const std::string& what) {
    // The header declares this [[noreturn]], which is why the readers can end on a call to it
    // without returning a value.
    throw InputError(source.file, source.entry.line, "\"" + source.entry.key + "\": " + what);
}

std::uint64_t durationValue(const ValueSource& source, const std::string& text) {
    std::uint64_t ms = 0;
    if (text.find(':') != std::string::npos ? clockDuration(text, ms) : unitDuration(text, ms)) return ms;
    badValue(source, "\"" + text + "\" is not a duration (for example 5s, 250ms, 2m, 1h or 0:01:30)");
}

bool yesNoValue(const ValueSource& source) {
    std::string value = lowerCase(source.entry.value);
    if (value == "yes" || value == "on" || value == "true") return true;
    if (value == "no" || value == "off" || value == "false") return false;
    badValue(source, "\"" + source.entry.value + "\" is neither yes nor no");
}

long wholeNumberValue(const ValueSource& source, const std::string& text, long lowest, long highest) {
    std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    std::uint64_t magnitude;
    // A lone "-" fails here because no digit follows the sign, and so does a leading "+". With
    // nine digits at most, the magnitude fits a long even where that has 32 bits.
    if (!readDigits(text, at, magnitude) || at != text.size())
        badValue(source, "\"" + text + "\" is not a whole number");
    long value = at > 0 && text[0] == '-' ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    if (value < lowest || value > highest)
        badValue(source, text + " lies outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    return value;
}

std::string dosPathValue(const ValueSource& source, const std::string& text, LetterCase letterCase) {
    bool full = text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
                text[2] == '\\' && text.find('/') == std::string::npos;
    if (!full) badValue(source, "\"" + text + "\" is not a full name on a drive (such as C:\\DIR\\FILE.TXT)");
    if (letterCase == LetterCase::kept) return text;
    std::string upper = text;
    // Changes ASCII letters alone, whatever the locale, and leaves other bytes as they are.
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper;
}

void dateValue(const ValueSource& source, int& year, int& month, int& day) {
    const std::string& text = source.entry.value;
    std::size_t at = 0;
    std::uint64_t y, m, d;
    bool ok = readDigits(text, at, y) && at < text.size() && text[at++] == '-' && readDigits(text, at, m) &&
              at < text.size() && text[at++] == '-' && readDigits(text, at, d) && at == text.size();
    // The order matters: y, m and d are set only if `ok` holds, and the month must be within 1 to
    // 12 before daysInMonth uses it as an index.
    if (!ok || y < 1980 || y > 2099 || m < 1 || m > 12 || d < 1 || d > static_cast<std::uint64_t>(daysInMonth(y, m)))
        badValue(source, "\"" + text + "\" is not a date from 1980-01-01 to 2099-12-31 (YYYY-MM-DD)");
    year = static_cast<int>(y), month = static_cast<int>(m), day = static_cast<int>(d);
}

void timeOfDayValue(const ValueSource& source, int& hour, int& minute, int& second) {
    std::uint64_t ms = 0;
    // Reuses the duration reader, then refuses a full day or more (24:00:00 is 86400000 ms) and
    // fractions of a second. "09:05:30" gives 32730000 ms, which splits into 9, 5 and 30.
    if (!clockDuration(source.entry.value, ms) || ms >= 86400000 || ms % 1000 != 0)
        badValue(source, "\"" + source.entry.value + "\" is not a time of day (HH:MM:SS)");
    hour = static_cast<int>(ms / 3600000), minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
}

} // namespace zemok::dry
