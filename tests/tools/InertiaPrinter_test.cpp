// The printed form of a value: ten significant digits, the decimal form from
// 1e-4 up to 1e10 and the exponent form outside, every value rounded once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "InertiaPrinter.h"

namespace {

// The same form built from the C library's "%.9e", which rounds the exact
// binary value: the digits and the exponent are taken from its text and the
// point is placed by hand.
std::string FromPrintf(double v) {
  if (v == 0.0) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.9e", v);
  std::string s(text);
  const std::size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  if (exponent < -4 || exponent >= 10) return s;
  const bool negative = s[0] == '-';
  std::string digits = s.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  digits.erase(1, 1); // the point
  std::string out = negative ? "-" : "";
  if (exponent < 0)
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  else if (exponent == 9)
    out += digits;
  else
    out += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  return out;
}

TEST(FormatValue, EdgesOfTheTwoForms) {
  struct Case {
    double value;
    const char* text;
  } const cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1.000000000"},
      {-2.5, "-2.500000000"},
      {1e-4, "0.0001000000000"},
      {9.99999999949e-5, "9.999999999e-05"},
      {9.99999999951e-5, "0.0001000000000"}, // rounds up into the decimal form
      {9.9999999e-5, "9.999999900e-05"},
      {1.3e-12, "1.300000000e-12"},
      {1e-13, "1.000000000e-13"},
      {1.5e-300, "1.500000000e-300"},
      {4.9406564584124654e-324, "4.940656458e-324"}, // the least subnormal
      {9999999999.0, "9999999999"},
      {9999999999.4, "9999999999"},
      {9999999999.6, "1.000000000e+10"}, // rounds up into the exponent form
      {1e10, "1.000000000e+10"},
      {123456789012.0, "1.234567890e+11"},
      {1e300, "1.000000000e+300"},
      {std::numeric_limits<double>::max(), "1.797693135e+308"},
      {7850.0, "7850.000000"},
      {0.1, "0.1000000000"},
      {2.0 / 3.0, "0.6666666667"},
      {-1.0 / 3.0 * 1e-7, "-3.333333333e-08"},
      // Exact halves of the tenth digit go to the even digit; a value just
      // off a half goes to its side.
      {1000000000.5, "1000000000"},
      {1000000001.5, "1000000002"},
      {0.000030517578125, "3.051757812e-05"}, // 2^-15
      {1.0000000005, "1.000000001"},          // stored a little above the half
      {1.2345678905, "1.234567890"},          // stored a little below
      {0.125, "0.1250000000"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatValue(c.value), c.text) << c.value;
}

// Values of every size and of ten-digit halves, against the C library.
TEST(FormatValue, AgreesWithTheCLibraryEverywhere) {
  std::mt19937_64 random(20261228);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  // Most values near the two forms' edges, some anywhere in the range.
  std::uniform_int_distribution<int> nearby(-16, 16), anywhere(-320, 307);
  for (int i = 0; i < 200000; ++i) {
    double v = unit(random) * std::pow(10.0, i % 4 ? nearby(random) : anywhere(random));
    if (i % 2) v = -v;
    ASSERT_EQ(FormatValue(v), FromPrintf(v)) << std::hexfloat << v;
  }
  // Halves of the tenth digit and their neighbours: n.5 units of the last
  // printed place, for integers n of ten digits scaled by powers of ten.
  std::uniform_int_distribution<long long> ten(1000000000LL, 9999999999LL);
  for (int i = 0; i < 100000; ++i) {
    const double place = std::pow(10.0, i % 24 - 14);
    const double half = (static_cast<double>(ten(random)) + 0.5) * place;
    for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e308)})
      ASSERT_EQ(FormatValue(v), FromPrintf(v)) << std::hexfloat << v;
  }
}

} // namespace
