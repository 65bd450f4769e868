#pragma once
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// Single-precision coordinates (float[3], x y z) as the 3-D representations
// take them, in mm. The conversions round to the nearest float; a null array
// is ignored (to float) or reads as (0, 0, 0) (from float).
ZOR_HOST_EXPORT void ZORMathToFloat(const ZORMathPoint& p, float out[3]);
ZOR_HOST_EXPORT void ZORMathToFloat(const ZORMathVector& v, float out[3]);
ZOR_HOST_EXPORT ZORMathPoint ZORMathPointFromFloat(const float in[3]);
ZOR_HOST_EXPORT ZORMathVector ZORMathVectorFromFloat(const float in[3]);
