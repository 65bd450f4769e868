#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Hide/show services of an editor.
class ZOR_HOST_EXPORT ZORIHideShow : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIHideShow)
public:
  // Slot 3 of ZORIHideShow: 1 when hiding and showing
  // is possible in the editor now, 0 when not (a fixture fact, 1 by default).
  virtual int CanHideShow() = 0;
};
using ZORIHideShow_var = ZORVar<ZORIHideShow>;
