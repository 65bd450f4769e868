#pragma once
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "object/ZORResult.h"

// The guards the update, force-update and upgrade commands ask before they
// rebuild a measure. Each reads the measure's update state and answers 0
// when the update may go on, E_FAIL when it is refused, telling the user why
// over the main window (nothing shown without one):
//  - a broken measure (its measured objects are gone) is always refused,
//    with its deletion message;
//  - a measure whose state cannot be checked (no stamps stored) is refused
//    with "MeasureUpdateNotPossible", unless `quiet` is 1, when it passes
//    silently;
//  - an up-to-date or out-of-date measure passes.
// A null measure is refused without a message.
int CheckInertiaMeasureBeforeUpdate(ZORISiMeasureInertia_var& measure, int quiet);
// The same for the host's generic measures; the deletion message follows the
// measure's type object (code 0 between two items, 1 one item; none for any
// other code or without a type object).
int CheckMeasureBeforeUpdate(ZORISiMeasure_var& measure, int quiet);
