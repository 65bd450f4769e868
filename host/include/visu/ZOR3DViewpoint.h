#pragma once
#include "visu/ZORViewpoint.h"

// A 3-D viewpoint with a single-precision sight direction, (0, 0, -1) by
// default (looking down the z axis). Made with new; the creator owns the
// first reference. The copy constructor makes a new viewpoint (one new
// reference) with the same direction.
class ZOR_HOST_EXPORT ZOR3DViewpoint : public ZORViewpoint {
public:
  ZOR3DViewpoint();
  ZOR3DViewpoint(const ZOR3DViewpoint& other);
  ZOR3DViewpoint& operator=(const ZOR3DViewpoint&) = delete;

  // Unitless direction, as given (not normalised).
  void GetSightDirection(float& x, float& y, float& z) const;
  void SetSightDirection(float x, float y, float z);

protected:
  ~ZOR3DViewpoint() override;

private:
  float sight_[3] = {0.0f, 0.0f, -1.0f};
};
using ZOR3DViewpoint_var = ZORVar<ZOR3DViewpoint>;
