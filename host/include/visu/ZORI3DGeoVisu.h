#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORRep;

// The visual representation of an element. The element owns its
// representation: the operations answer it without adding a reference (a
// caller that keeps it takes its own, as ZORRepPath::AddRep and
// ZOR3DBagRep::AddChild do).
class ZORI3DGeoVisu : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORI3DGeoVisu)
public:
  // Slot 1 of ZORI3DGeoVisu: the element's representation, built when it has
  // none; null when the element has no representation of its own.
  virtual ZORRep* BuildRep() = 0;
  // Slot 2 of ZORI3DGeoVisu: the representation the element has, or null.
  virtual ZORRep* GiveRep() = 0;
  // Slot 9 of ZORI3DGeoVisu: builds like slot 1 (the form used with a display).
  virtual ZORRep* BuildViewRep() = 0;
};

using ZORI3DGeoVisu_var = ZORVar<ZORI3DGeoVisu>;

template <class T> class TIE_ZORI3DGeoVisu : public ZORTie<ZORI3DGeoVisu, T> {
public:
  using ZORTie<ZORI3DGeoVisu, T>::ZORTie;
  ZORRep* BuildRep() override { return this->Impl()->BuildRep(); }
  ZORRep* GiveRep() override { return this->Impl()->GiveRep(); }
  ZORRep* BuildViewRep() override { return this->Impl()->BuildViewRep(); }
};
