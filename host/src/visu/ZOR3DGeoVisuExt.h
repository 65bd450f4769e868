#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"
#include "visu/ZORRep.h"

// The stand-in's implementation of ZORI3DGeoVisu: one per element (a data
// extension), served by a default row on every late type with a
// representation maker (zhost::detail::RegisterRepMaker). It holds the
// element's own representation (the creator's reference of the made
// representation) and lets it go when the element goes, when the
// representation is destroyed, or when the element stops being displayed.
class ZOR3DGeoVisuExt : public ZORBaseUnknown, public ZORRepOwner {
public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  ZORRep* BuildRep(); // logs "op1"; injection point geovisu.build
  ZORRep* GiveRep();
  ZORRep* BuildViewRep(); // logs "op9"; injection point geovisu.build

  // The representation the element has; made when the element is displayed
  // and has none yet (it has had one since its creation).
  ZORRep* Existing();
  // The representation the element holds now (none made), or null.
  ZORRep* Current() const { return rep_; }
  void SetDisplayed(bool displayed);
  void Detach(ZORRep* rep) override;

  // The implementation object of element, or null when the element does not
  // offer ZORI3DGeoVisu through this class.
  static ZOR3DGeoVisuExt* Of(ZORBaseUnknown* element);

  // Public so that the dictionary's factory can make one; the object model
  // destroys it with its element.
  ~ZOR3DGeoVisuExt() override;

private:
  ZORRep* Build(const char* operation);
  ZORRep* Make();

  ZORRep* rep_ = nullptr;
  bool absent_ = false;   // no representation until one is built
  bool building_ = false; // guards against a maker asking for its own element
};
