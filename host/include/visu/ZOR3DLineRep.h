#pragma once
#include "visu/ZOR3DRep.h"

// A line segment from P to E (single precision, mm) with a host colour index
// (0 at start). It carries no measurable geometry.
class ZOR_HOST_EXPORT ZOR3DLineRep : public ZOR3DRep {
public:
  // A null array gives the origin.
  ZOR3DLineRep(const float P[3], const float E[3]);

  void SetColor(int colourIndex) { colour_ = colourIndex; }
  int GetColor() const { return colour_; }
  const float* GetStart() const { return start_; }
  const float* GetEnd() const { return end_; }

protected:
  ~ZOR3DLineRep() override;

private:
  float start_[3] = {0.0f, 0.0f, 0.0f};
  float end_[3] = {0.0f, 0.0f, 0.0f};
  int colour_ = 0;
};
