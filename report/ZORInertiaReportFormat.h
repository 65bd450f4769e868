#pragma once
#include "system/ZORUnicodeString.h"

// Text helpers of the inertia report: the two number formats of its value
// cells and the padding of a cell. Every number is printed in the C locale
// (decimal point "."), whatever the locale of the process.

// The number of decimals actually printed for `decimals` asked by the user's
// settings: clamped to 0..15, the most any unit setting offers.
int ZORReportClampDecimals(int decimals);

// The limit below which a fixed-format value is printed with "%g": 1.0
// multiplied `decimals` times by 0.1, every operand and product in single
// precision, widened to double (decimals clamped as above). 1 for 0 decimals,
// 0.0010000000474974513 for 3.
double ZORReportFixedThreshold(int decimals);

// The fixed format of a value already in the user's unit: "%g" when the value
// is smaller in magnitude than the threshold of `decimals`, else "%.<n>f"
// with n the clamped decimals. With 3 decimals 12.5 gives "12.500", 0.0004
// gives "0.0004" and 0 gives "0".
ZORUnicodeString ZORReportFixedText(double value, int decimals);

// The display format of a value already in the user's unit: the host's number
// display with the clamped decimals.
ZORUnicodeString ZORReportDisplayText(double value, int decimals);

// Appends one table cell to `line`: `cell`, blanks up to `width` characters
// (none when the cell is as long or longer; a longer text is never cut), then
// " | ".
void ZORReportAppendCell(ZORUnicodeString& line, const ZORUnicodeString& cell, int width);
