#pragma once
#include "knowledge/ZORIMoxParm.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORUnicodeString.h"

// The knowledge environment's reception of measured values: two parameters
// of the session (an ANGLE "MeasuredAngle" and a LENGTH "MeasuredLength")
// that a measure may valuate, and the texts of results handed over without
// a tie.
class ZOR_HOST_EXPORT ZORVemServices {
 public:
  // The session's parameter (made on first use, alive until the session closes).
  static ZORIMoxParm_var GetAngleMeasureParm();
  static ZORIMoxParm_var GetLengthMeasureParm();
  // Receives a result as text. Logged ("knowledge", "SetAngleMeasureResult" or
  // "SetLengthMeasureResult", detail the text).
  static ZORResult SetAngleMeasureResult(const ZORUnicodeString& text);
  static ZORResult SetLengthMeasureResult(const ZORUnicodeString& text);
  // Host side: a valuator that goes stops valuating the session's parameters.
  static void ForgetValuator(ZORBaseUnknown* valuator);
};
