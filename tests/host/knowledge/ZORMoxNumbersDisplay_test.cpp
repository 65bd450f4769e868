/*
 * Checks how a double becomes text: fixed notation with the requested decimals, or exponent form
 * when a nonzero magnitude is below 10^-decimals or reaches 1e15. The trailing-zeros setting
 * belongs to the session, so each test opens its own zhost::Session and sets what it needs before
 * converting. Two tables of Row go through Shown; the remaining tests cover the raw buffer form
 * and the settings themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "knowledge/ZORMoxNumbersDisplay.h"
#include "zhost/Knowledge.h"
#include "zhost/Session.h"

namespace {

struct Row {
  double value;
  int decimals;
  const char* expected;
};

// The std::string copies the characters while the temporary from DoubleToUString is still alive,
// so no pointer into it outlives the call.
std::string Shown(double v, int n) {
  return ZORMoxNumbersDisplay::DoubleToUString(v, n).ConvertToChar();
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(ZORMoxNumbersDisplay, FollowsTheDisplayRule) {
  zhost::Session session;
  const Row rows[] = {
      {12.5, 3, "12.500"},
      {1e-13, 3, "1.000e-13"},
      {-0.0, 3, "0.000"},
      {2e15, 3, "2.000e+15"},
      {1e15, 3, "1.000e+15"}, // the upper bound takes the exponent form
      {999999999999999.0, 0, "999999999999999"},
      {0.001, 3, "0.001"}, // |v| = 10^-3 is not below 10^-3
      {0.0009, 3, "9.000e-04"},
      {-12.5, 3, "-12.500"},
      {12.5, -1, "12"},                     // clamped to 0 decimals; C rounds the tie to even
      {0.5, 0, "5e-01"},                    // 0.5 < 10^0
      {1.0 / 3.0, 40, "0.333333333333333"}, // clamped to 15
      {0.0, 0, "0"},
      {kNaN, 3, "nan"},
      {kInf, 3, "inf"},
      {-kInf, 3, "-inf"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Shown(r.value, r.decimals), r.expected) << r.value << " " << r.decimals;
}

TEST(ZORMoxNumbersDisplay, TrailingZerosCanBeRemoved) {
  zhost::Session session;
  // Without trailing zeros the decimal point goes too when nothing is left behind it: 12.000
  // becomes 12 and 1.000e-13 becomes 1e-13. Zeros of the integer part stay, so 120 with 0 decimals
  // is still 120.
  zhost::SetShowTrailingZeros(0);
  const Row rows[] = {
      {12.5, 3, "12.5"},   {12.0, 3, "12"},         {100.0, 3, "100"}, {120.0, 0, "120"},
      {1e-13, 3, "1e-13"}, {1.5e-13, 3, "1.5e-13"}, {0.5, 0, "5e-01"}, {-0.0, 3, "0"},
      {2e15, 3, "2e+15"},  {kNaN, 3, "nan"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Shown(r.value, r.decimals), r.expected) << r.value << " " << r.decimals;
}

TEST(ZORMoxNumbersDisplay, DoubleToStringGivesTheSameTextInANewBuffer) {
  zhost::Session session;
  char* text = ZORMoxNumbersDisplay::DoubleToString(1e-13, 3);
  EXPECT_STREQ(text, "1.000e-13");
  // The caller owns the buffer and must free it with the array form of delete.
  delete[] text;
}

TEST(ZORMoxNumbersDisplay, PropertiesHaveDefaultsAndCanBeSet) {
  zhost::Session session;
  EXPECT_EQ(ZORMoxNumbersDisplay::GetRWDecimalsNbProperty(), 3);
  EXPECT_EQ(ZORMoxNumbersDisplay::GetShowTrailingZerosProperty(), 1);
  zhost::SetRWDecimalsNb(6);
  zhost::SetShowTrailingZeros(0);
  EXPECT_EQ(ZORMoxNumbersDisplay::GetRWDecimalsNbProperty(), 6);
  EXPECT_EQ(ZORMoxNumbersDisplay::GetShowTrailingZerosProperty(), 0);
}

} // namespace
