#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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
  // Adds the points of packed coordinates (x, y, z of each in turn) moved by
  // a placement (rotation by rows, translation), each coordinate taken as
  // ((R[k][0] x + R[k][1] y) + R[k][2] z) + t[k]: as Add of the moved points.
  void AddPlaced(std::span<const double> xyz, const double (&rotation)[3][3],
                 const double (&translation)[3]);
  int Result(double corner[3], double lengths[3]) const;
  // True when the frame is refused (not finite, axes not orthonormal): Result
  // answers 0 whatever is added.
  bool Refused() const { return failed_; }

  // Ends: called before the first Add, makes the scan also note the points
  // that may bound the box in another frame with the same axes. NearEnds then
  // answers, when there were at most `most` of them, their positions among
  // the points added (ascending) and a bound on the origin: a scan in a frame
  // of the same axes whose origin has no coordinate above it in magnitude
  // gives, over those points alone in the same order, the box (the same bits)
  // that it gives over all the points. False (nothing to keep) otherwise.
  void KeepNearEnds(std::size_t most);
  bool NearEnds(std::vector<std::uint32_t>& positions, double& originBound) const;

  // A noted point: its position with its principal coordinates.
  struct Near {
    std::uint32_t position;
    double c[3];
  };

private:
  template <class Size, class Run>
  void AddFrom(std::size_t count, const Size& firstSize, const Run& widen);

  ZORMathPoint G_;
  ZORMathVector axes_[3];
  double g_[3];
  double a_[3][3];
  double lo_[3];
  double hi_[3];
  std::size_t count_ = 0;
  bool failed_ = false;
  // Noting the points near the ends: those within margin_ of the running
  // ends (more than needed, thinned as the ends move).
  bool keepNear_ = false;
  bool tooMany_ = false;
  std::size_t most_ = 0;
  double margin_ = 0.0;
  std::vector<Near> near_;
};
