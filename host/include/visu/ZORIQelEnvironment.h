#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Off-screen visualisation environment of a document: the document's root
// product attached to the visualisation manager under a viewpoint of its
// own, so that its 3-D representations exist without a window. Served on
// documents by an extension of another application.
class ZOR_HOST_EXPORT ZORIQelEnvironment : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIQelEnvironment)
 public:
  // Slot 1. Builds the environment (an earlier one is dropped first):
  // S_OK once attached, E_FAIL otherwise.
  virtual long BuildVisuEnvironment() = 0;
  // Slot 2. Drops the environment; S_OK.
  virtual long ReleaseVisuEnvironment() = 0;
};
using ZORIQelEnvironment_var = ZORVar<ZORIQelEnvironment>;

template <class T>
class TIE_ZORIQelEnvironment : public ZORTie<ZORIQelEnvironment, T> {
 public:
  using ZORTie<ZORIQelEnvironment, T>::ZORTie;
  long BuildVisuEnvironment() override { return this->Impl()->BuildVisuEnvironment(); }
  long ReleaseVisuEnvironment() override { return this->Impl()->ReleaseVisuEnvironment(); }
};
