#pragma once
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORString.h"

// The host's Unicode string: a sequence of code points. Lengths and indices
// count code points. Its 8-bit form is UTF-8. A value type (not a counted host
// object).
class ZOR_HOST_EXPORT ZORUnicodeString {
public:
  enum SearchDirection { Forward, Backward };

  ZORUnicodeString() = default;
  // From UTF-8 bytes, as BuildFromChar does (null gives the empty string).
  ZORUnicodeString(const char* utf8);
  ZORUnicodeString(const ZORString& utf8);
  explicit ZORUnicodeString(std::u32string codePoints) : text_(std::move(codePoints)) {}

  // Replaces the text with the UTF-8 bytes `utf8` (null gives ""). Each byte
  // that does not belong to a well-formed sequence becomes U+FFFD.
  void BuildFromChar(const char* utf8);
  // The UTF-8 form, zero-terminated; valid until this string changes or goes.
  // Code points that are not characters (surrogates, above U+10FFFF) are
  // written as U+FFFD.
  const char* ConvertToChar() const;

  // Replaces the text with `value` printed with `format`, which must hold
  // exactly one conversion %e, %f or %g (optional flags "-+ #0", width,
  // precision, and the length letter l), and may hold other text and "%%".
  // Printed in the C locale whatever the process locale is. Any other format
  // (none or several conversions, another conversion, '*', a width or
  // precision above 1000) answers E_FAIL and leaves the text "".
  ZORResult BuildFromNum(double value, const char* format = "%g");
  // Reads one leading number as C strtod does in the C locale (leading white
  // space skipped, "nan" and "inf" included) into `value`. `format` must be
  // "%le", "%lf" or "%lg" (or without l). Answers 1 when a number was read,
  // else 0 with value 0.
  int ConvertToNum(double& value, const char* format = "%le") const;

  const std::u32string& CodePoints() const { return text_; }
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }

  // Cuts to n code points or pads with `filler` up to n (n < 0 counts as 0).
  void Resize(int n, char32_t filler = U' ');
  // Index of `sub` at or after `start` (Forward), or at or before `start`
  // (Backward; start < 0 means from the end); -1 when absent.
  int SearchSubString(const ZORUnicodeString& sub, int start = 0,
                      SearchDirection direction = Forward) const;

  ZORUnicodeString& operator+=(const ZORUnicodeString& other) {
    text_ += other.text_;
    cache_.clear();
    return *this;
  }
  friend ZORUnicodeString operator+(ZORUnicodeString a, const ZORUnicodeString& b) {
    return a += b;
  }
  friend bool operator==(const ZORUnicodeString& a, const ZORUnicodeString& b) {
    return a.text_ == b.text_;
  }
  friend bool operator!=(const ZORUnicodeString& a, const ZORUnicodeString& b) {
    return a.text_ != b.text_;
  }
  // Code-point order (the same as the byte order of the UTF-8 forms).
  friend bool operator<(const ZORUnicodeString& a, const ZORUnicodeString& b) {
    return a.text_ < b.text_;
  }

private:
  std::u32string text_;
  mutable std::string cache_; // UTF-8 form given out by ConvertToChar
};
