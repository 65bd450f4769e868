#include "math/ZORMathFloatPoint.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
// double → float without the undefined conversion of out-of-range values:
// beyond the float range the result is the infinity of that sign.
float ToFloat(double d) {
  if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
  if (d > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (d < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}
} // namespace

void ZORMathToFloat(const ZORMathPoint& p, float out[3]) {
  if (!out) return;
  out[0] = ToFloat(p.GetX());
  out[1] = ToFloat(p.GetY());
  out[2] = ToFloat(p.GetZ());
}

void ZORMathToFloat(const ZORMathVector& v, float out[3]) {
  if (!out) return;
  out[0] = ToFloat(v.GetX());
  out[1] = ToFloat(v.GetY());
  out[2] = ToFloat(v.GetZ());
}

ZORMathPoint ZORMathPointFromFloat(const float in[3]) {
  if (!in) return {};
  return {in[0], in[1], in[2]};
}

ZORMathVector ZORMathVectorFromFloat(const float in[3]) {
  if (!in) return {};
  return {in[0], in[1], in[2]};
}
