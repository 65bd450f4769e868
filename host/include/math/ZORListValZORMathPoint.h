#pragma once
#include "math/ZORMathPoint.h"
#include "system/ZORLists.h"

// A list of points (values), 1-based.
using ZORListValZORMathPoint = ZORRawColl<ZORMathPoint>;
