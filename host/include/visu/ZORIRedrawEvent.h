#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Redraw of an object's model tree node.
class ZOR_HOST_EXPORT ZORIRedrawEvent : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIRedrawEvent)
public:
  // Counted per object (zhost::Redraws) and logged ("visu", "Redraw").
  virtual ZORResult Redraw() = 0;
};
using ZORIRedrawEvent_var = ZORVar<ZORIRedrawEvent>;

template <class T> class TIE_ZORIRedrawEvent : public ZORTie<ZORIRedrawEvent, T> {
public:
  using ZORTie<ZORIRedrawEvent, T>::ZORTie;
  ZORResult Redraw() override { return this->Impl()->Redraw(); }
};
