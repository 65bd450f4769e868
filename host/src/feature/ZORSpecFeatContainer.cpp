/*
 * Answers a feature's container through ZORISpecObject, or null without that interface.
 */
#include "feature/ZORSpecFeatContainer.h"

#include "feature/ZORISpecObject.h"

ZORBaseUnknown* ZORGetFeatContainer(ZORBaseUnknown* feature) {
  ZORISpecObject_var spec(feature);
  return !spec ? nullptr : spec->GetFeatContainer();
}
