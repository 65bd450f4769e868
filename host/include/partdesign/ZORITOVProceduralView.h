#pragma once
#include "feature/ZORISpecObject.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "partdesign/ZORIGeometricalSets.h"

// The procedural view of a feature made by the shape-design factory.
class ZOR_HOST_EXPORT ZORITOVProceduralView : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITOVProceduralView)
 public:
  // Slot 1 of ZORITOVProceduralView. Inserts the feature at the end of its
  // part's current feature (a body or set; a feature's own body or set; else
  // the main body). Logged ("partdesign", "ProceduralView", the feature;
  // detail the mode). A feature already in the tree stays where it is.
  // `descendants` and `feature` are not read. E_FAIL when the feature's part
  // is gone.
  virtual ZORResult InsertInProceduralView(const ZORIDescendants_var& descendants, int mode,
                                           const ZORISpecObject_var& feature) = 0;
};
using ZORITOVProceduralView_var = ZORVar<ZORITOVProceduralView>;
