/*
 * Stores text as one 32-bit code point per element and converts from and to UTF-8 at the edges.
 * Malformed input does not fail: a byte that starts no well-formed sequence becomes U+FFFD.
 * Numbers are printed and read by way of the UTF-8 form, with the format checked first. Sizes and
 * search positions count code points, not bytes.
 */
#include "system/ZORUnicodeString.h"

#include <cstring>

#include "system/ZORCLocale.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed UTF-8 sequence at s[0..n), or 0 when the first
// byte does not start one. Overlong forms, surrogates and values above
// U+10FFFF are not well formed.
std::size_t DecodeOne(const unsigned char* s, std::size_t n, char32_t& cp) {
  unsigned char b0 = s[0];
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  // C0 and C1 could only start overlong forms, and lead bytes above F4 would pass U+10FFFF, so the
  // ranges leave them out.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed.
  if (n < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
  // 0x800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void EncodeOne(char32_t cp, std::string& out) {
  // Such values can get into the text through the filler of Resize, which is not checked.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Checks that `format` holds exactly one %e/%f/%g conversion (with optional
// flags, width, precision and the letter l) besides literal text and "%%".
bool IsOneFloatConversion(const char* format) {
  constexpr long kMaxDigits = 1000; // bound on width and precision
  int conversions = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    // The test for the terminator is needed because strchr also finds the terminating zero of its
    // set.
    while (*p && std::strchr("-+ #0", *p))
      ++p;
    long width = 0;
    while (*p >= '0' && *p <= '9') {
      width = width * 10 + (*p++ - '0');
      // Checked at each digit, so a long run of digits cannot overflow the number.
      if (width > kMaxDigits) return false;
    }
    if (*p == '.') {
      ++p;
      long precision = 0;
      while (*p >= '0' && *p <= '9') {
        precision = precision * 10 + (*p++ - '0');
        if (precision > kMaxDigits) return false;
      }
    }
    if (*p == 'l') ++p;
    // Also refuses a * for width or precision, which would need an argument that is not passed,
    // and a % at the end of the format, so the loop never steps past the terminator.
    if (*p != 'e' && *p != 'f' && *p != 'g') return false;
    ++conversions;
  }
  return conversions == 1;
}

} // namespace

ZORUnicodeString::ZORUnicodeString(const char* utf8) { BuildFromChar(utf8); }

ZORUnicodeString::ZORUnicodeString(const ZORString& utf8) { BuildFromChar(utf8.CastToCharPtr()); }

void ZORUnicodeString::BuildFromChar(const char* utf8) {
  text_.clear();
  if (!utf8) return;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  std::size_t n = std::strlen(utf8);
  std::size_t ascii = 0;
  while (ascii < n && s[ascii] < 0x80)
    ++ascii;
  // The leading ASCII bytes are widened in place (one allocation at most:
  // a code point takes at least one byte).
  if (ascii < n) text_.reserve(n);
  text_.resize(ascii);
  for (std::size_t i = 0; i < ascii; ++i)
    text_[i] = s[i];
  for (std::size_t i = ascii; i < n;) {
    char32_t cp = 0;
    std::size_t len = DecodeOne(s + i, n - i, cp);
    if (len == 0) {
      text_ += kReplacement;
      // Only one byte is skipped, so decoding resumes right after it: the bytes 41 E2 42 give A,
      // U+FFFD, B.
      ++i;
    } else {
      text_ += cp;
      i += len;
    }
  }
}

const char* ZORUnicodeString::ConvertToChar() const {
  std::string out;
  out.reserve(text_.size());
  for (char32_t cp : text_)
    EncodeOne(cp, out);
  // The result points into cache_, so the next conversion of this string invalidates it. Even this
  // const method writes to the object.
  cache_ = std::move(out);
  return cache_.c_str();
}

ZORResult ZORUnicodeString::BuildFromNum(double value, const char* format) {
  text_.clear();
  // The old text is already gone when a format is refused. The check matters because the format
  // must match the single double passed with it.
  if (!format || !IsOneFloatConversion(format)) return E_FAIL;
  std::string printed = zorhost::CFormatDouble(format, value);
  BuildFromChar(printed.c_str());
  return S_OK;
}

int ZORUnicodeString::ConvertToNum(double& value, const char* format) const {
  value = 0.0;
  if (!format) return 0;
  static const char* const kFormats[] = {"%le", "%lf", "%lg", "%e", "%f", "%g"};
  bool known = false;
  for (const char* f : kFormats)
    known = known || std::strcmp(f, format) == 0;
  if (!known) return 0;
  std::size_t consumed = 0;
  double v = zorhost::CReadDouble(ConvertToChar(), consumed);
  // Only a read that consumes nothing fails, and value then stays 0. Text after the number is not
  // refused.
  if (consumed == 0) return 0;
  value = v;
  return 1;
}

void ZORUnicodeString::Resize(int n, char32_t filler) {
  text_.resize(n < 0 ? 0 : static_cast<std::size_t>(n), filler);
}

int ZORUnicodeString::SearchSubString(const ZORUnicodeString& sub, int start,
                                      SearchDirection direction) const {
  std::size_t pos;
  if (direction == Forward) {
    if (start < 0) start = 0;
    pos = text_.find(sub.text_, static_cast<std::size_t>(start));
  } else {
    // A negative start searches from the end and so finds the last occurrence.
    pos =
        text_.rfind(sub.text_, start < 0 ? std::u32string::npos : static_cast<std::size_t>(start));
  }
  return pos == std::u32string::npos ? -1 : static_cast<int>(pos);
}
