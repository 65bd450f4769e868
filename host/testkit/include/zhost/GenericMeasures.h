#pragma once
// Test API of the host's generic measure ("MEASURE"): its fixture facts,
// dimensions and graphical items.
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {

// Values of a dimension; SI units. Kinds 6 and 7 take their area, volume
// and centre from the measure's first selection instead.
struct DimensionValues {
  int kind = 1;
  double first = 0.0;
  double second = 0.0;
  double area = 0.0;
  double volume = 0.0;
  double centre[3] = {0.0, 0.0, 0.0};
};

// Adds a dimension to a generic measure; false for another object.
ZOR_HOST_EXPORT bool AddMeasureDimension(ZORBaseUnknown* measure, const DimensionValues& values);
// The two maximum-distance flags of the measure's distance record.
ZOR_HOST_EXPORT void SetMeasureDistanceFlags(ZORBaseUnknown* measure, int first, int second);
// The centre-of-gravity flag (-1: the measure answers none).
ZOR_HOST_EXPORT void SetMeasureCenterFlag(ZORBaseUnknown* measure, int flag);
// The mode of the measure (-1: none).
ZOR_HOST_EXPORT void SetMeasureMode(ZORBaseUnknown* measure, int mode);
// The item type of selection 1 or 2 (-1: none).
ZOR_HOST_EXPORT void SetMeasureSelectionType(ZORBaseUnknown* measure, int which, int type);
// The number of graphical items the measure shows.
ZOR_HOST_EXPORT void SetMeasureItems(ZORBaseUnknown* measure, int count);
// The code of the measure's type object (-1: no type object).
ZOR_HOST_EXPORT void SetMeasureTypeCode(ZORBaseUnknown* measure, int code);

}  // namespace zhost
