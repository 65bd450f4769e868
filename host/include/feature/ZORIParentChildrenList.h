#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// Parents and children of an object, without a type filter.
class ZOR_HOST_EXPORT ZORIParentChildrenList : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParentChildrenList)
 public:
  // Slot 1 of ZORIParentChildrenList: appends what depends on the object.
  virtual void GetChildren(ZORListValZORBaseUnknown_var& list) = 0;
  // Slot 2 of ZORIParentChildrenList: appends what the object depends on.
  virtual void GetParents(ZORListValZORBaseUnknown_var& list) = 0;
};
using ZORIParentChildrenList_var = ZORVar<ZORIParentChildrenList>;

template <class T>
class TIE_ZORIParentChildrenList : public ZORTie<ZORIParentChildrenList, T> {
 public:
  using ZORTie<ZORIParentChildrenList, T>::ZORTie;
  void GetChildren(ZORListValZORBaseUnknown_var& list) override { this->Impl()->GetChildren(list); }
  void GetParents(ZORListValZORBaseUnknown_var& list) override { this->Impl()->GetParents(list); }
};
