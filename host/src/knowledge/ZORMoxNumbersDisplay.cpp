/*
 * Formats doubles as text for display, with one routine behind both the Unicode and the plain
 * string result. The caller gives the decimals; whether trailing zeros stay is read from the
 * session at each call, so a finite value needs a current session.
 */
#include "knowledge/ZORMoxNumbersDisplay.h"

#include <cmath>
#include <cstring>
#include <string>

#include "knowledge/ZORKnowledgeState.h"
#include "system/ZORCLocale.h"

namespace {

// Removes the trailing zeros of the fraction, then a bare point; in the
// exponent form the mantissa is trimmed and the exponent kept.
std::string TrimTrailingZeros(const std::string& text) {
  // Text without a point is left alone, so the zeros of "100" survive. "5.000e-04" is split at the
  // exponent and becomes "5e-04".
  std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  std::size_t exponent = text.find('e');
  std::string mantissa = text.substr(0, exponent);
  std::string tail = exponent == std::string::npos ? std::string() : text.substr(exponent);
  while (mantissa.size() > point + 1 && mantissa.back() == '0')
    mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + tail;
}

std::string Display(double value, int decimals) {
  // Decimals are held to 0..15: -2 counts as 0 and 20 as 15.
  int n = decimals < 0 ? 0 : decimals > 15 ? 15 : decimals;
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0.0) value = 0.0; // -0.0 prints as +0
  double a = std::fabs(value);
  // Values that fixed decimals would round away go to exponent form: with n = 3, 0.0005 is below
  // 0.001 and prints as 5.000e-04, while 0.25 prints as 0.250. Zero stays in fixed form.
  bool exponentForm = value != 0.0 && (a < std::pow(10.0, -n) || a >= 1e15);
  std::string format = "%." + std::to_string(n) + (exponentForm ? "e" : "f");
  std::string text = zorhost::CFormatDouble(format.c_str(), value);
  if (ZORMoxNumbersDisplay::GetShowTrailingZerosProperty() == 0) text = TrimTrailingZeros(text);
  return text;
}

} // namespace

ZORUnicodeString ZORMoxNumbersDisplay::DoubleToUString(double value, int decimals, int, int) {
  return ZORUnicodeString(Display(value, decimals).c_str());
}

// The caller owns the array and frees it with delete[].
char* ZORMoxNumbersDisplay::DoubleToString(double value, int decimals, int, int) {
  std::string text = Display(value, decimals);
  char* out = new char[text.size() + 1];
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

int ZORMoxNumbersDisplay::GetRWDecimalsNbProperty() { return zorhost::Knowledge().rwDecimals; }

int ZORMoxNumbersDisplay::GetShowTrailingZerosProperty() {
  return zorhost::Knowledge().showTrailingZeros;
}
