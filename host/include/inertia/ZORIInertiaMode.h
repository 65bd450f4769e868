#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// The granularity of the computations of ZORIInertia on the same object
// (1: one result per body, 0: the main body only).
class ZOR_HOST_EXPORT ZORIInertiaMode : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIInertiaMode)
public:
  // Slot 1.
  virtual ZORResult GetGranularityMode(int* mode) = 0;
  // Slot 2.
  virtual ZORResult SetGranularityMode(int mode) = 0;
};
using ZORIInertiaMode_var = ZORVar<ZORIInertiaMode>;

template <class T> class TIE_ZORIInertiaMode : public ZORTie<ZORIInertiaMode, T> {
public:
  using ZORTie<ZORIInertiaMode, T>::ZORTie;
  ZORResult GetGranularityMode(int* mode) override {
    return this->Impl()->GetGranularityMode(mode);
  }
  ZORResult SetGranularityMode(int mode) override { return this->Impl()->SetGranularityMode(mode); }
};
