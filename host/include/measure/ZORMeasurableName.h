#pragma once

// The host's kind of a measurable element, as the measure dialogs hand it to
// the cursors. Only the numeric values matter to the callers (2 to 12 have
// cursors), so the enumeration names none: a value is written
// ZORMeasurableName(7).
enum ZORMeasurableName : int {};
