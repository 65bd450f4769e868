/*
 * Checks how the inertia report turns numbers into text and lines them up in cells. A value's
 * magnitude is compared with a threshold derived from the number of decimals: from the threshold
 * up it prints with fixed decimals, below it in a form that keeps small values visible. Decimals
 * are first clamped to 0..15, and finished texts are padded into columns closed by a bar.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ZORInertiaReportFormat.h"
#include "zhost/Session.h"

namespace {

// The characters are copied into the std::string before the temporary they belong to is destroyed.
std::string Fixed(double v, int n) { return ZORReportFixedText(v, n).ConvertToChar(); }
std::string Display(double v, int n) { return ZORReportDisplayText(v, n).ConvertToChar(); }

// Equality is exact on purpose: rounding after each product gives 0.010000000707805157 for n = 2,
// whereas 0.01f is slightly below 0.01.
TEST(ZORInertiaReportFormat, ThresholdIsTheSinglePrecisionPowerOfTen) {
  // 1.0f multiplied n times by 0.1f, each product rounded to float.
  const double expected[] = {1.0,
                             0.10000000149011612,
                             0.010000000707805157,
                             0.0010000000474974513,
                             0.00010000000474974513,
                             1.0000000656873453e-05,
                             1.0000001111620804e-06};
  for (int n = 0; n <= 6; ++n)
    EXPECT_EQ(ZORReportFixedThreshold(n), expected[n]) << n;
}

TEST(ZORInertiaReportFormat, FixedFormat) {
  zhost::Session session;
  struct Row {
    double value;
    int decimals;
    const char* expected;
  };
  // The sign is ignored in the comparison, so -2.0 takes the fixed form. 0.0011 passes the
  // threshold and loses its last digit, while the smaller 0.0004 keeps its own.
  const Row rows[] = {
      {12.5, 3, "12.500"},       {0.0, 3, "0"}, // below the threshold: %g
      {0.0004, 3, "0.0004"},                    // %g
      {-0.001, 3, "-0.001"},                    // 0.001 < 0.0010000000474974513: %g
      {1e-12, 3, "1e-12"},       {0.0011, 3, "0.001"},
      {-2.0, 3, "-2.000"},       {7.25, 0, "7"}, // %.0f
      {0.5, 0, "0.5"},                           // threshold 1: %g
      {33.3333333, 3, "33.333"}, {1234567.0, 2, "1234567.00"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Fixed(r.value, r.decimals), r.expected) << r.value << " " << r.decimals;
  // A long text is printed whole: 1e300 has 301 digits before the point.
  const std::string huge = Fixed(1e300, 3);
  // The 4 extra characters are the point and three decimals.
  EXPECT_EQ(huge.size(), 301u + 4u);
  EXPECT_EQ(huge.substr(0, 4), "1000");
  EXPECT_EQ(huge.substr(huge.size() - 4), ".000");
}

TEST(ZORInertiaReportFormat, DecimalsFromSettingsAreClamped) {
  zhost::Session session;
  EXPECT_EQ(ZORReportClampDecimals(-1), 0);
  EXPECT_EQ(ZORReportClampDecimals(40), 15);
  EXPECT_EQ(ZORReportClampDecimals(7), 7);
  // -1 decimals print as 0 decimals: threshold 1, pattern %.0f.
  EXPECT_EQ(Fixed(7.25, -1), "7");
  EXPECT_EQ(Fixed(0.25, -1), "0.25");
  // 40 decimals print as 15: threshold 1e-15 in single precision, %.15f.
  EXPECT_EQ(Fixed(0.5, 40), "0.500000000000000");
  EXPECT_EQ(Display(0.5, 40), "0.500000000000000");
  // Unlike the fixed text, the display text goes to exponent form below the threshold, here with
  // the clamped 0 decimals.
  EXPECT_EQ(Display(0.5, -1), "5e-01");
  EXPECT_EQ(Display(2.5, 3), "2.500");
}

TEST(ZORInertiaReportFormat, NotANumberAndInfinityPrintTheirCText) {
  zhost::Session session;
  EXPECT_EQ(Fixed(std::numeric_limits<double>::quiet_NaN(), 3), "nan");
  EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity(), 3), "inf");
  EXPECT_EQ(Fixed(-std::numeric_limits<double>::infinity(), 3), "-inf");
}

TEST(ZORInertiaReportFormat, CellsArePaddedNeverCut) {
  ZORUnicodeString line;
  ZORReportAppendCell(line, ZORUnicodeString("A"), 4);
  ZORReportAppendCell(line, ZORUnicodeString("Gx[mm]"), 3);
  // Padding counts characters: three of them get one space to reach width 4, where counting bytes
  // would add none.
  ZORReportAppendCell(line, ZORUnicodeString("\xC3\xA9t\xC3\xA9"), 4); // 3 characters, 5 bytes
  EXPECT_STREQ(line.ConvertToChar(), "A    | Gx[mm] | \xC3\xA9t\xC3\xA9  | ");
}

} // namespace
