/*
 * Checks how times are printed and where the current time comes from. Format funnels a time
 * through ConvertToString into plain text, and the current time follows a fixed clock until the
 * real one is chosen.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "system/ZORTime.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

std::string Format(const ZORTime& t, const char* format) {
  return t.ConvertToString(format, 0).ConvertToChar();
}

TEST(ZORTime, FixedClockPrintsEnglishNames) {
  zhost::Session session;
  zhost::SetClock(2024, 3, 1, 9, 5, 7);
  ZORTime now = ZORTime::GetCurrentLocalTime();
  // 1 March 2024 was a Friday.
  EXPECT_EQ(Format(now, "%A %a %B %b %d %H:%M:%S %Y %m %y %%"),
            "Friday Fri March Mar 01 09:05:07 2024 03 24 %");
  EXPECT_EQ(Format(now, "at %H%Q%"), "at 09%Q%"); // unknown conversions are copied
}

TEST(ZORTime, WeekdaysAndMonthsOfKnownDates) {
  struct Case {
    ZORTime time;
    const char* expected;
  };
  // The dates straddle leap-year rules: 2000 has a 29 February and 2100 has none, so a wrong rule
  // would shift the last weekday.
  const Case cases[] = {
      {ZORTime(1970, 1, 1, 0, 0, 0), "Thursday January 70"},
      {ZORTime(2000, 1, 1, 0, 0, 0), "Saturday January 00"},
      {ZORTime(2024, 2, 29, 0, 0, 0), "Thursday February 24"},
      {ZORTime(2023, 12, 31, 0, 0, 0), "Sunday December 23"},
      {ZORTime(2100, 3, 1, 0, 0, 0), "Monday March 00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.time, "%A %B %y"), c.expected);
}

TEST(ZORTime, RealClockAnswersWithoutAFixedTime) {
  zhost::Session session;
  zhost::SetClock(2024, 3, 1, 9, 5, 7);
  // This must undo the fixed time set just before; the loose bounds hold for any present date.
  zhost::UseRealClock();
  ZORTime now = ZORTime::GetCurrentLocalTime();
  EXPECT_GE(now.GetYear(), 2024);
  EXPECT_GE(now.GetMonth(), 1);
  EXPECT_LE(now.GetMonth(), 12);
}

} // namespace
