#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORCmdAccess;

// The contextual sub-menu an object adds to the menu the user opens on it.
class ZOR_HOST_EXPORT ZORIContextualSubMenu : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIContextualSubMenu)
 public:
  // The first entry of the object's chain of menu entries, or null for none.
  // The chain stays the object's: the host uses it until its next call.
  virtual ZORCmdAccess* GetContextualSubMenu() = 0;
};
using ZORIContextualSubMenu_var = ZORVar<ZORIContextualSubMenu>;

template <class T>
class TIE_ZORIContextualSubMenu : public ZORTie<ZORIContextualSubMenu, T> {
 public:
  using ZORTie<ZORIContextualSubMenu, T>::ZORTie;
  ZORCmdAccess* GetContextualSubMenu() override { return this->Impl()->GetContextualSubMenu(); }
};
