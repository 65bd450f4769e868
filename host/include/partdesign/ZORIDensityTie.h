#pragma once
#include "object/ZORTie.h"
#include "partdesign/ZORIDensity.h"

// Tie of ZORIDensity for an implementation that answers its density as
// `double ReadDensity()` (always S_OK).
template <class T>
class TIE_ZORIDensity : public ZORTie<ZORIDensity, T> {
 public:
  using ZORTie<ZORIDensity, T>::ZORTie;
  ZORResult GetDensity(double& kgPerM3) override {
    kgPerM3 = this->Impl()->ReadDensity();
    return S_OK;
  }
};
