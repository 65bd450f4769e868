#pragma once
#include "feature/ZORISpecObject.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// Access from a B-rep element of a selection to the features of the model.
class ZOR_HOST_EXPORT ZORIBRepAccess : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIBRepAccess)
 public:
  // Slot 1: the feature whose result holds the element (one reference), or null.
  virtual ZORResult GetResultFeature(ZORISpecObject*& feature) = 0;
  // Slot 2: the B-rep elements that correspond to this one on `feature`
  // (appended to `elements`), for the given mode.
  virtual ZORResult GetCorrespondingElements(ZORISpecObject* feature, int mode,
                                             ZORListValZORBaseUnknown_var& elements) = 0;
  // Slot 3: the feature the element belongs to (one reference), or null.
  virtual ZORResult GetOwnerFeature(ZORISpecObject*& feature) = 0;
};
using ZORIBRepAccess_var = ZORVar<ZORIBRepAccess>;

// The shape feature of a feature that takes a shape in and gives one out.
class ZOR_HOST_EXPORT ZORIShapeInOutAccess : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIShapeInOutAccess)
 public:
  // Slot 2 of ZORIShapeInOutAccess: the feature to use (one reference), or null.
  virtual ZORResult GetShapeFeature(ZORISpecObject*& feature) = 0;
};
using ZORIShapeInOutAccess_var = ZORVar<ZORIShapeInOutAccess>;
