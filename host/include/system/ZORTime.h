#pragma once
#include "object/ZORHostExport.h"
#include "system/ZORUnicodeString.h"

// A local date and time, to the second. A value type.
class ZOR_HOST_EXPORT ZORTime {
public:
  ZORTime() = default;
  ZORTime(int year, int month, int day, int hour, int minute, int second);

  // The session clock: the fixed time a test set, else the real local time.
  static ZORTime GetCurrentLocalTime();

  // The time printed with `format`: %A %a (weekday, full and short), %B %b
  // (month), %d (day 01-31), %H %M %S (00-23, 00-59, 00-59), %Y (year), %m
  // (month 01-12), %y (year mod 100, two digits) and %%, with English names
  // whatever the process locale; any other character is copied. `reserved` is
  // ignored.
  ZORUnicodeString ConvertToString(const ZORUnicodeString& format, int reserved = 0) const;

  int GetYear() const { return year_; }
  int GetMonth() const { return month_; }   // 1-12
  int GetDay() const { return day_; }       // 1-31
  int GetHour() const { return hour_; }     // 0-23
  int GetMinute() const { return minute_; } // 0-59
  int GetSecond() const { return second_; } // 0-59
  int GetDayOfWeek() const;                 // 0 Sunday .. 6 Saturday

private:
  int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};
