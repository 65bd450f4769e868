#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "modeler/ZORCell.h"

// A reference surface made on a feature.
class ZOR_HOST_EXPORT ZORIRSur : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIRSur)
 public:
  // A new list (owned by the caller) of the faces of the feature, one
  // reference per entry (the caller releases them); null without faces.
  virtual ZORListPtrZORFace* GetFaces() = 0;
  // The feature the surface stands on, WITHOUT an added reference.
  virtual ZORBaseUnknown* GetUnderlyingObject() = 0;
};
using ZORIRSur_var = ZORVar<ZORIRSur>;
