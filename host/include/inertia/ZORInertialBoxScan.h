#pragma once
#include <cstddef>
#include <span>

#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// ZORInertialBoxOfPoints over points given a block at a time, so that a large
// point set need not be gathered first: the same checks, the same arithmetic,
// the same box. Construct with the frame (G, e1, e2, e3), Add the blocks, then
// Result answers 1 with the corner and lengths, or 0 (outputs untouched) when
// there was no point, an output is null, an input is not finite or the axes
// are not orthonormal.
class ZOR_HOST_EXPORT ZORInertialBoxScan {
public:
  ZORInertialBoxScan(const ZORMathPoint& G, const ZORMathVector& e1, const ZORMathVector& e2,
                     const ZORMathVector& e3);

  void Add(std::span<const ZORMathPoint> points);
  int Result(double corner[3], double lengths[3]) const;

private:
  ZORMathPoint G_;
  ZORMathVector axes_[3];
  double g_[3];
  double a_[3][3];
  double lo_[3];
  double hi_[3];
  std::size_t count_ = 0;
  bool failed_ = false;
};
