/*
 * Covers conversion between UTF-8 bytes and code points, text operations, and number formatting
 * and parsing. The input bytes are decoded on construction and encoded again by ConvertToChar, so
 * most checks compare one form with the other. The number tests pin down which printf-style
 * formats are accepted and that the decimal separator is a point even when the process locale uses
 * a comma.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "knowledge/ZORMoxNumbersDisplay.h"
#include "system/ZORString.h"
#include "system/ZORUnicodeString.h"
#include "zhost/Session.h"

namespace {

// U+00E9, U+20AC and U+1D11E in UTF-8 (two, three and four bytes).
const char* const kEAcute = "\xC3\xA9";
const char* const kEuro = "\xE2\x82\xAC";
const char* const kClef = "\xF0\x9D\x84\x9E";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(ZORUnicodeString, Utf8RoundTripCountsCodePoints) {
  std::string text = std::string("a") + kEAcute + kEuro + kClef;
  ZORUnicodeString s(text.c_str());
  // Lengths count code points here, so the four-byte clef counts once, while ZORString below
  // counts its bytes.
  EXPECT_EQ(s.GetLengthInChar(), 4);
  EXPECT_EQ(s.CodePoints(), std::u32string(U"a\u00E9\u20AC\U0001D11E"));
  EXPECT_EQ(std::string(s.ConvertToChar()), text);
  EXPECT_EQ(ZORString(text.c_str()).GetLengthInChar(), 10); // bytes: 1 + 2 + 3 + 4
}

TEST(ZORUnicodeString, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  // One U+FFFD stands for each undecodable byte, not for each broken sequence: ED A0 80 gives
  // three, and E2 82 before "x" gives two and then the "x". The first literal is split because "b"
  // would otherwise be read as a further hex digit of the escape.
  const Case cases[] = {
      {"a\xFF"
       "b",
       U"a\uFFFDb"},                                     // byte that never starts a sequence
      {"\xC3", U"\uFFFD"},                               // truncated two-byte sequence
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong form of '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
      {"\xE2\x82"
       "x",
       U"\uFFFD\uFFFDx"}, // cut three-byte sequence
  };
  for (const Case& c : cases) {
    ZORUnicodeString s;
    s.BuildFromChar(c.bytes);
    EXPECT_EQ(s.CodePoints(), c.expected) << c.bytes;
  }
  ZORUnicodeString bad("x\xFF");
  EXPECT_EQ(std::string(bad.ConvertToChar()), "x" + kReplacement);
  // The cast selects the constructor from bytes; a null pointer must give an empty string.
  ZORUnicodeString fromNull(static_cast<const char*>(nullptr));
  EXPECT_TRUE(fromNull.IsEmpty());
}

TEST(ZORUnicodeString, ConcatenationOrderResizeAndSearch) {
  ZORUnicodeString ae = ZORUnicodeString("a") + ZORUnicodeString(kEAcute);
  ZORUnicodeString text = ae + ZORUnicodeString(kEuro) + ae; // a é € a é
  EXPECT_EQ(text.GetLengthInChar(), 5);
  EXPECT_TRUE(ae == ZORUnicodeString((std::string("a") + kEAcute).c_str()));
  EXPECT_TRUE(ZORUnicodeString("z") < ZORUnicodeString(kEAcute)); // U+007A < U+00E9
  EXPECT_FALSE(ZORUnicodeString("b") < ZORUnicodeString("a"));

  // Positions are code point indexes: the second "a é" starts at 3, although its byte offset is 6.
  // Starting at 1 skips the match at 0, and starting at 4 leaves too little text to match.
  EXPECT_EQ(text.SearchSubString(ae), 0);
  EXPECT_EQ(text.SearchSubString(ae, 1), 3);
  EXPECT_EQ(text.SearchSubString(ae, 4), -1);
  // A start of -1 searches backward from the end and meets the match at 3 first; starting at 2
  // leaves only the one at 0.
  EXPECT_EQ(text.SearchSubString(ae, -1, ZORUnicodeString::Backward), 3);
  EXPECT_EQ(text.SearchSubString(ae, 2, ZORUnicodeString::Backward), 0);
  EXPECT_EQ(text.SearchSubString(ZORUnicodeString("q")), -1);

  ZORUnicodeString cut = text;
  cut.Resize(2);
  EXPECT_EQ(cut, ae);
  ZORUnicodeString padded = ae;
  padded.Resize(4, U'-');
  EXPECT_EQ(std::string(padded.ConvertToChar()), std::string("a") + kEAcute + "--");
  // A negative length empties the string instead of failing.
  padded.Resize(-3);
  EXPECT_TRUE(padded.IsEmpty());

  ZORString bytes("abcabc");
  EXPECT_EQ(bytes.SearchSubString("bc", 2), 4);
  EXPECT_EQ(bytes.SearchSubString("bc", -1, ZORString::Backward), 4);
  bytes.Resize(8, '.');
  EXPECT_EQ(bytes, ZORString("abcabc.."));
  EXPECT_EQ(ZORString("ab") + ZORString("cd"), ZORString("abcd"));
}

struct NumCase {
  double value;
  const char* format;
  const char* expected;
};

TEST(ZORUnicodeString, BuildFromNumPrintsOneFloatingConversion) {
  // Text around the conversion is kept and "%%" prints one percent sign, so 12.34 with "%5.1f%%"
  // becomes " 12.3" and "%". -2.75 lies exactly between two results and rounds to -2.8, which is
  // padded to seven columns before the bar.
  const NumCase cases[] = {
      {0.1, "%g", "0.1"},
      {12.5, "%.3f", "12.500"},
      {12.5, "%e", "1.250000e+01"},
      {1.5, "%lf", "1.500000"},
      {3.14159, "%+08.2f", "+0003.14"},
      {3.0, "%#.0f", "3."},
      {-2.75, "%-7.1f|", "-2.8   |"},
      {1234.5, "x = %.2e m", "x = 1.23e+03 m"},
      {12.34, "%5.1f%%", " 12.3%"},
  };
  for (const NumCase& c : cases) {
    // Starting from old text shows that the result replaces it and is not appended.
    ZORUnicodeString s("previous");
    ZORResult rc = s.BuildFromNum(c.value, c.format);
    EXPECT_EQ(rc, *c.expected ? S_OK : E_FAIL) << c.format;
    EXPECT_EQ(std::string(s.ConvertToChar()), c.expected) << c.format;
  }
  // No fixed buffer: 400 decimals.
  ZORUnicodeString longText;
  ASSERT_EQ(longText.BuildFromNum(1.0, "%.400f"), S_OK);
  EXPECT_EQ(std::string(longText.ConvertToChar()), "1." + std::string(400, '0'));
}

TEST(ZORUnicodeString, BuildFromNumRejectsOtherFormats) {
  // The format reaches a single double, so "%*f" would need a further argument, "%Lf" another
  // type, and "%n" would write through a pointer. Width and precision are bounded as well: a
  // precision of 1001 is refused while 400 passes above.
  const char* const rejected[] = {"",    "abc", "%d", "%s", "%f %f",   "%",      "%*f", "%.*f",
                                  "%Lf", "%n",  "%x", "%5", "%.1001f", "%2000f", "%G",  "%E"};
  for (const char* format : rejected) {
    ZORUnicodeString s("previous");
    EXPECT_EQ(s.BuildFromNum(1.5, format), E_FAIL) << format;
    // A refused format also clears the old text, so a caller that ignores the result never shows a
    // stale number.
    EXPECT_TRUE(s.IsEmpty()) << format;
  }
  ZORUnicodeString s("previous");
  EXPECT_EQ(s.BuildFromNum(1.5, nullptr), E_FAIL);
  EXPECT_TRUE(s.IsEmpty());
}

TEST(ZORUnicodeString, ConvertToNumReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    int read;
    double value;
  };
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number: "1,5" gives 1 because a comma is no decimal separator, and "0x10" is read as
  // hexadecimal 16.
  const Case cases[] = {
      {"12.5", 1, 12.5},    {"  -3e2 mm", 1, -300.0}, {"1,5", 1, 1.0}, {"0x10", 1, 16.0},
      {"+.25deg", 1, 0.25}, {"abc", 0, 0.0},          {"", 0, 0.0},    {",5", 0, 0.0},
  };
  for (const Case& c : cases) {
    // 99 is no expected value, so the zero after a failed conversion proves that the output was
    // written.
    double v = 99.0;
    EXPECT_EQ(ZORUnicodeString(c.text).ConvertToNum(v, "%le"), c.read) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  double v = 0.0;
  EXPECT_EQ(ZORUnicodeString("nan").ConvertToNum(v, "%le"), 1);
  EXPECT_TRUE(std::isnan(v));
  EXPECT_EQ(ZORUnicodeString("-inf").ConvertToNum(v, "%le"), 1);
  EXPECT_EQ(v, -INFINITY);
  // The text is a valid number, but the format is not one for a double, so the call fails and
  // resets v from minus infinity to 0.
  EXPECT_EQ(ZORUnicodeString("12").ConvertToNum(v, "%d"), 0);
  EXPECT_EQ(v, 0.0);
}

// Makes LC_NUMERIC a locale whose decimal separator is a comma: an installed
// one, or one compiled into the build tree. Empty when none can be had.
std::string UseCommaLocale() {
  // setlocale answers null for a locale that is not installed and changes nothing then. On success
  // the comma locale stays active for the whole process, so the caller has to restore it.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_NUMERIC, name)) return name;
  std::string dir = std::string(ZOR_TEST_BINARY_DIR) + "/locales";
  // The process id keeps test programs running in parallel from deleting each other's locale
  // folder.
  std::string name = "zor_de_" + std::to_string(getpid());
  std::string command = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir + "/" +
                        name + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::string();
  // LOCPATH makes the C library look in the build tree. It is set only around the setlocale call
  // so that later locale lookups are unaffected.
  setenv("LOCPATH", dir.c_str(), 1);
  bool made = std::setlocale(LC_NUMERIC, name.c_str()) != nullptr;
  std::error_code ec;
  // Passing an error code keeps a failed removal from throwing; leftover files do not matter to
  // the result.
  std::filesystem::remove_all(std::filesystem::path(dir) / name, ec); // loaded; the files can go
  unsetenv("LOCPATH");
  return made ? name : std::string();
}

TEST(ZORUnicodeString, NumbersUseTheCLocaleWhateverTheProcessLocale) {
  std::string locale = UseCommaLocale();
  if (locale.empty()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
  ASSERT_EQ(*std::localeconv()->decimal_point, ','); // the process really prints commas now

  ZORUnicodeString s;
  EXPECT_EQ(s.BuildFromNum(1.5, "%.2f"), S_OK);
  EXPECT_EQ(std::string(s.ConvertToChar()), "1.50");
  EXPECT_EQ(s.BuildFromNum(1234.5, "%g"), S_OK);
  EXPECT_EQ(std::string(s.ConvertToChar()), "1234.5");
  double v = 0.0;
  EXPECT_EQ(ZORUnicodeString("2.25").ConvertToNum(v, "%le"), 1);
  EXPECT_EQ(v, 2.25);
  {
    // The higher-level display helper must give a point too, not only the string class.
    zhost::Session session;
    EXPECT_EQ(std::string(ZORMoxNumbersDisplay::DoubleToUString(12.5, 3).ConvertToChar()),
              "12.500");
  }
  // The locale belongs to the process, so later tests would print commas without this.
  std::setlocale(LC_NUMERIC, "C");
}

} // namespace
