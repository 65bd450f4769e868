#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORNavigInstance;

// Modification of a tree node when the tree shows it.
class ZOR_HOST_EXPORT ZORINavigModify : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigModify)
 public:
  // Adapts the node shown for `instance` (its icon, its expansion).
  virtual void ModifyNode(ZORNavigInstance* instance) = 0;
};
using ZORINavigModify_var = ZORVar<ZORINavigModify>;

template <class T>
class TIE_ZORINavigModify : public ZORTie<ZORINavigModify, T> {
 public:
  using ZORTie<ZORINavigModify, T>::ZORTie;
  void ModifyNode(ZORNavigInstance* instance) override { this->Impl()->ModifyNode(instance); }
};
