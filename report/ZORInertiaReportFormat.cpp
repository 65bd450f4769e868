/*
 * Turns numbers into text and text into padded table cells; both number formats first pass their
 * decimals through the same clamp, so a pattern never asks for more than 15.
 */
#include "ZORInertiaReportFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "knowledge/ZORMoxNumbersDisplay.h"

int ZORReportClampDecimals(int decimals) { return std::clamp(decimals, 0, 15); }

double ZORReportFixedThreshold(int decimals) {
  const int n = ZORReportClampDecimals(decimals);
  float threshold = 1.0f;
  for (int i = 0; i < n; ++i)
    threshold = threshold * 0.1f;
  return static_cast<double>(threshold);
}

ZORUnicodeString ZORReportFixedText(double value, int decimals) {
  const int n = ZORReportClampDecimals(decimals);
  ZORUnicodeString text;
  // Small values keep their digits here: with 3 decimals 0.0006 prints as "0.0006", where "%.3f"
  // would round it to "0.001".
  if (ZORReportFixedThreshold(n) > std::fabs(value)) {
    text.BuildFromNum(value, "%g");
  } else {
    const std::string pattern = "%." + std::to_string(n) + "f";
    text.BuildFromNum(value, pattern.c_str());
  }
  return text;
}

ZORUnicodeString ZORReportDisplayText(double value, int decimals) {
  return ZORMoxNumbersDisplay::DoubleToUString(value, ZORReportClampDecimals(decimals), 0, 0);
}

void ZORReportAppendCell(ZORUnicodeString& line, const ZORUnicodeString& cell, int width) {
  ZORUnicodeString padded = cell;
  // The length test matters because Resize sets the length outright and would cut a longer text.
  if (padded.GetLengthInChar() < width) padded.Resize(width);
  line += padded;
  line += ZORUnicodeString(" | ");
}
