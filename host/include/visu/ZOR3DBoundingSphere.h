#pragma once

// The bounding sphere of a 3-D representation (single precision, mm). A
// value: ZOR3DRep::SetBoundingElement keeps a copy.
class ZOR3DBoundingSphere {
public:
  ZOR3DBoundingSphere() = default;
  // centre (a null array gives the origin), radius and the second value,
  // which is kept as given.
  ZOR3DBoundingSphere(const float centre[3], float radius, int second = 0)
      : radius_(radius), second_(second) {
    if (centre)
      for (int k = 0; k < 3; ++k)
        centre_[k] = centre[k];
  }

  const float* GetCenter() const { return centre_; }
  float GetRadius() const { return radius_; }
  int GetSecondValue() const { return second_; }

private:
  float centre_[3] = {0.0f, 0.0f, 0.0f};
  float radius_ = 0.0f;
  int second_ = 0;
};
