#pragma once
#include <cfloat>

// The largest finite double, the starting bound of minimum searches.
inline constexpr double ZORdoubleMax = DBL_MAX;
