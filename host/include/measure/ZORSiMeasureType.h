#pragma once

// The host's type of a measure, as the measure dialogs pass it to the
// measurable filter and to the cursors. Only the numeric values matter to the
// callers (0 and 1 have cursors; the inertia command passes 2), so the
// enumeration names none: a value is written ZORSiMeasureType(2).
enum ZORSiMeasureType : int {};
