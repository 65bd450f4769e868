/*
 * Holds a local time as six plain integers and prints it through a strftime-like format. The
 * current time comes from the session's fixed clock when one is set, otherwise from the operating
 * system, so a session is needed even to read the real clock. The fields are stored unchecked; the
 * weekday and month lookups guard their own table indexes.
 */
#include "system/ZORTime.h"

#include <ctime>
#include <string>

#include "system/ZORSystemState.h"

namespace zorhost {
SystemState& System() { return zhost::Session::Require().State<SystemState>(); }
} // namespace zorhost

namespace {

const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

std::string TwoDigits(int v) {
  std::string s = std::to_string(v < 0 ? -v : v);
  return s.size() < 2 ? "0" + s : s;
}

} // namespace

ZORTime::ZORTime(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

ZORTime ZORTime::GetCurrentLocalTime() {
  zorhost::SystemState& s = zorhost::System();
  if (s.fixedClock) return *s.fixedClock;
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return ZORTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

int ZORTime::GetDayOfWeek() const {
  // Sakamoto's method for the Gregorian calendar.
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // An out-of-range month counts as January, which keeps the table index valid.
  int m = (month_ >= 1 && month_ <= 12) ? month_ : 1;
  // January and February count with the previous year, so a leap day takes effect only from March
  // on.
  int y = m < 3 ? year_ - 1 : year_;
  int d = y + y / 4 - y / 100 + y / 400 + offsets[m - 1] + day_;
  // The second modulo lifts a negative remainder, so the result runs from 0 (Sunday) to 6. For
  // 2024-03-01 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, Friday.
  return ((d % 7) + 7) % 7;
}

ZORUnicodeString ZORTime::ConvertToString(const ZORUnicodeString& format, int) const {
  std::string f = format.ConvertToChar();
  std::string out;
  int monthIndex = (month_ >= 1 && month_ <= 12) ? month_ - 1 : 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    // A lone % at the end has no conversion letter and is copied as it stands.
    if (f[i] != '%' || i + 1 >= f.size()) {
      out += f[i];
      continue;
    }
    char c = f[++i];
    switch (c) {
    case 'A':
      out += kDays[GetDayOfWeek()];
      break;
    case 'a':
      out += std::string(kDays[GetDayOfWeek()], 3);
      break;
    case 'B':
      out += kMonths[monthIndex];
      break;
    case 'b':
      out += std::string(kMonths[monthIndex], 3);
      break;
    case 'd':
      out += TwoDigits(day_);
      break;
    case 'H':
      out += TwoDigits(hour_);
      break;
    case 'M':
      out += TwoDigits(minute_);
      break;
    case 'S':
      out += TwoDigits(second_);
      break;
    case 'Y':
      out += std::to_string(year_);
      break;
    case 'm':
      out += TwoDigits(month_);
      break;
    case 'y':
      // Stays within 0..99 for negative years too: -1 gives 99.
      out += TwoDigits(((year_ % 100) + 100) % 100);
      break;
    case '%':
      out += '%';
      break;
    default:
      // An unknown conversion is copied through with its %.
      out += '%';
      out += c;
    }
  }
  return ZORUnicodeString(out.c_str());
}
