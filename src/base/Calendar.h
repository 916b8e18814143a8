// The Gregorian calendar's facts the clock's readers and setters need.
#pragma once

namespace zemok {

bool isLeapYear(int year);
int daysInMonth(int year, int month);          // month 1 to 12
int dayOfWeekOf(int year, int month, int day); // 0 for Sunday

} // namespace zemok
