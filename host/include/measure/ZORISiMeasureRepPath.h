#pragma once
#include "measure/ZORMeasureAsType.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORPathElement;
class ZORRepPath;

// The representation path an object gives for a measure of `kind` of the
// selection `path` (objects whose measurable geometry is not their plain
// representation). Fixtures script it per object; it may raise ZORError.
class ZOR_HOST_EXPORT ZORISiMeasureRepPath : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureRepPath)
public:
  // Slot 1: appends to `repPath` the representations that match `path` for
  // `kind` (each entry one reference, as ZORRepPath::AddRep takes it).
  virtual ZORResult FillRepPath(ZORPathElement* path, ZORMeasureAsType kind,
                                ZORRepPath* repPath) = 0;
};
using ZORISiMeasureRepPath_var = ZORVar<ZORISiMeasureRepPath>;

template <class T> class TIE_ZORISiMeasureRepPath : public ZORTie<ZORISiMeasureRepPath, T> {
public:
  using ZORTie<ZORISiMeasureRepPath, T>::ZORTie;
  ZORResult FillRepPath(ZORPathElement* path, ZORMeasureAsType kind, ZORRepPath* repPath) override {
    return this->Impl()->FillRepPath(path, kind, repPath);
  }
};
