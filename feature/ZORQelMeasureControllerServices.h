#pragma once
// Declaration of measures to the mock-up controller of their document, so
// that a measure hears of moves, work-mode changes and insertions of the
// products its selections run through.
#include "ZORQelInertiaExport.h"
#include "object/ZORBaseUnknown.h"

class ZOR_QEL_EXPORT ZORQelMeasureControllerServices {
 public:
  // Declares the measure (generic or inertia) for the products met on its
  // selection paths. S_OK when a nearest product of a path was declared by
  // the second or third pass; E_FAIL otherwise, for a null object, an object
  // that is no measure, or a measure without document or controller.
  static ZORResult DeclareMeasureToVYXController(ZORBaseUnknown* measure);
  // Removes every declaration of the measure. E_FAIL for an object that is
  // no measure; S_OK otherwise (also without controller).
  static ZORResult RemoveMeasureFromVYXController(ZORBaseUnknown* measure);
};
