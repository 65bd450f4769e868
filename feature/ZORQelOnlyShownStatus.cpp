/*
 * Keeps the option in one file-local integer, which each store overwrites without checking it.
 */
#include "ZORQelOnlyShownStatus.h"

namespace {
int measureWithOnlyShownElement = -1;  // not read yet
}  // namespace

void QEL_StoreMeasureOnlyShownStatus(int status) { measureWithOnlyShownElement = status; }
int QEL_MeasureOnlyShownStatus() { return measureWithOnlyShownElement; }
