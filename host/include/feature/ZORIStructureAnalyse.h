#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"

using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;

// Objects that depend on an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIStructureAnalyse : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIStructureAnalyse)
  // ---- the four listing operations: each appends to `list` the objects that
  // answer the interface named `ifaceName`
 public:
  // Slot 1 of ZORIStructureAnalyse: what the object depends on.
  virtual void ListParents(const char* ifaceName, ZORListValZORBaseUnknown_var& list) = 0;
  // Slot 2 of ZORIStructureAnalyse: the same.
  virtual void ListAllParents(const char* ifaceName, ZORListValZORBaseUnknown_var& list) = 0;
  // Slot 3 of ZORIStructureAnalyse: what depends on the object.
  virtual void ListChildren(const char* ifaceName, ZORListValZORBaseUnknown_var& list) = 0;
  // Slot 4 of ZORIStructureAnalyse: the same.
  virtual void ListAllChildren(const char* ifaceName, ZORListValZORBaseUnknown_var& list) = 0;
};
using ZORIStructureAnalyse_var = ZORVar<ZORIStructureAnalyse>;

template <class T>
class TIE_ZORIStructureAnalyse : public ZORTie<ZORIStructureAnalyse, T> {
 public:
  using ZORTie<ZORIStructureAnalyse, T>::ZORTie;
  void ListParents(const char* n, ZORListValZORBaseUnknown_var& l) override { this->Impl()->ListParents(n, l); }
  void ListAllParents(const char* n, ZORListValZORBaseUnknown_var& l) override { this->Impl()->ListAllParents(n, l); }
  void ListChildren(const char* n, ZORListValZORBaseUnknown_var& l) override { this->Impl()->ListChildren(n, l); }
  void ListAllChildren(const char* n, ZORListValZORBaseUnknown_var& l) override { this->Impl()->ListAllChildren(n, l); }
};
