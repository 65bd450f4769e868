#pragma once
#include "ZORQelInertiaExport.h"
#include "measure/ZORMeasurableName.h"
#include "measure/ZORSiMeasureType.h"

// Kinds of the measure cursors shown over the 3-D view while a measure
// command waits for picks, 0 to 45. The kinds the inertia command uses are
// named; the others are written ZORMeasCursorType(n).
enum ZORMeasCursorType : int {
  MeasCursorNotMeasurable = 0,  // empty space, or nothing to measure
  MeasCursorMeasurable = 1,     // a click measures the object
  MeasCursorNoReference = 8,    // a reference is awaited; nothing usable below
  MeasCursorReference = 9,      // a usable reference (axis, point, axis system)
  MeasCursorAddToSelection = 10,
  MeasCursorRemoveFromSelection = 11,
};

// Puts the plain cursor (viewer id 1) back on the viewer of every window of
// the current layout, on the active document window's viewer when it is a
// mock-up window, and on the current viewer. The argument is not read.
ZOR_QEL_EXPORT void ResetCursor(unsigned int plain);

// Shows the cursor of `kind` on the current viewer and answers the viewer's
// answer (the previous cursor id); 1 without a current viewer. A kind
// outside 0 to 45 changes nothing and answers 1.
ZOR_QEL_EXPORT unsigned int SetCursor(ZORMeasCursorType kind);

// Shows the cursor of a measurable kind (2 to 12) for measure type 0 or 1
// on the current viewer; for type 1 the flag chooses between two sets. Any
// other combination, or no current viewer, changes nothing.
ZOR_QEL_EXPORT void SetCursor(ZORMeasurableName name, ZORSiMeasureType type, int flag);
