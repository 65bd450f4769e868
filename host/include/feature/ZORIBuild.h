#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Recompute of a feature.
class ZOR_HOST_EXPORT ZORIBuild : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIBuild)
 public:
  // Slot 1 of ZORIBuild: recomputes the feature; its result code.
  virtual ZORResult Build() = 0;
};
using ZORIBuild_var = ZORVar<ZORIBuild>;

template <class T>
class TIE_ZORIBuild : public ZORTie<ZORIBuild, T> {
 public:
  using ZORTie<ZORIBuild, T>::ZORTie;
  ZORResult Build() override { return this->Impl()->Build(); }
};
