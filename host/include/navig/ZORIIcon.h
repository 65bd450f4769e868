#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORString.h"

// Icon of an object in the tree.
class ZOR_HOST_EXPORT ZORIIcon : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIIcon)
 public:
  // Slot 1 of ZORIIcon: writes the icon name of the object into `name` (an
  // object without an icon of its own leaves it as it was).
  virtual ZORResult GetIconName(ZORString& name) = 0;
  // Slot 2 of ZORIIcon: sets the icon name.
  virtual ZORResult SetIconName(const ZORString& name) = 0;
};
using ZORIIcon_var = ZORVar<ZORIIcon>;

template <class T>
class TIE_ZORIIcon : public ZORTie<ZORIIcon, T> {
 public:
  using ZORTie<ZORIIcon, T>::ZORTie;
  ZORResult GetIconName(ZORString& name) override { return this->Impl()->GetIconName(name); }
  ZORResult SetIconName(const ZORString& name) override { return this->Impl()->SetIconName(name); }
};
