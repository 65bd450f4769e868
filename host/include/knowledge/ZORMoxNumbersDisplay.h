#pragma once
#include "object/ZORHostExport.h"
#include "system/ZORUnicodeString.h"

// The number display of the knowledge services: how the host shows a real.
class ZOR_HOST_EXPORT ZORMoxNumbersDisplay {
public:
  // `value` with `decimals` decimals (clamped to 0..15), in the C locale:
  //  - NaN gives "nan", +inf "inf", -inf "-inf"; a zero (also -0.0) prints as +0;
  //  - "%.<n>e" when value != 0 and (|value| < 10^-n or |value| >= 1e15),
  //    else "%.<n>f";
  //  - when GetShowTrailingZerosProperty() is 0, the trailing zeros of the
  //    fraction (of the mantissa in the exponent form) are removed, then a
  //    bare decimal point.
  // `reserved1` and `reserved2` are ignored.
  static ZORUnicodeString DoubleToUString(double value, int decimals, int reserved1 = 0,
                                          int reserved2 = 0);
  // The same text in UTF-8, in a new buffer the caller frees with delete[].
  static char* DoubleToString(double value, int decimals, int reserved1 = 0, int reserved2 = 0);

  // The user's number of decimals for reals (3 unless a test set another).
  static int GetRWDecimalsNbProperty();
  // 1 (the default) to show trailing zeros, 0 to remove them.
  static int GetShowTrailingZerosProperty();
};
