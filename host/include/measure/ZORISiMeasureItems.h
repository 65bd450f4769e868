#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// The graphical items (lines, markers, texts) a measure shows in the 3-D
// view. Each item is a counted object with visual properties and model
// events. Stand-in: served beside ZORISiMeasure by measures that have items
// (the generic measure's first and second operations).
class ZOR_HOST_EXPORT ZORISiMeasureItems : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureItems)
public:
  // The number of graphical items (0 or more).
  virtual int GetNbItems() = 0;
  // The item at 0-based `index` (a new reference owned by the caller), or
  // null outside 0..GetNbItems()-1.
  virtual ZORBaseUnknown* GetItem(int index) = 0;
};
using ZORISiMeasureItems_var = ZORVar<ZORISiMeasureItems>;

template <class T> class TIE_ZORISiMeasureItems : public ZORTie<ZORISiMeasureItems, T> {
public:
  using ZORTie<ZORISiMeasureItems, T>::ZORTie;
  int GetNbItems() override { return this->Impl()->GetNbItems(); }
  ZORBaseUnknown* GetItem(int index) override { return this->Impl()->GetItem(index); }
};
