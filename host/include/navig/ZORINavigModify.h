#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

class ZORNavigInstance;

// Modification of a tree node when the tree shows it.
class ZOR_HOST_EXPORT ZORINavigModify : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigModify)
 public:
  // Adapts the node shown for `instance` (its icon, its expansion).
  virtual void ModifyNode(ZORNavigInstance* instance) = 0;
  // Adapts the short help the tree shows for the node (given the host's).
  virtual void ModifyShortHelp(ZORUnicodeString& help) = 0;
  // Selects the node (not 0) or clears its selection.
  virtual void Select(int selected) = 0;
  // 1 when the node is selected, else 0.
  virtual int IsSelected() = 0;
};
using ZORINavigModify_var = ZORVar<ZORINavigModify>;

template <class T>
class TIE_ZORINavigModify : public ZORTie<ZORINavigModify, T> {
 public:
  using ZORTie<ZORINavigModify, T>::ZORTie;
  void ModifyNode(ZORNavigInstance* instance) override { this->Impl()->ModifyNode(instance); }
  void ModifyShortHelp(ZORUnicodeString& help) override { this->Impl()->ModifyShortHelp(help); }
  void Select(int selected) override { this->Impl()->Select(selected); }
  int IsSelected() override { return this->Impl()->IsSelected(); }
};
