#include "feature/ZORSpecFeatContainer.h"

#include "feature/ZORSpecFeatureObject.h"

ZORBaseUnknown* ZORGetFeatContainer(ZORBaseUnknown* feature) {
  auto* f = dynamic_cast<ZORSpecFeatureObject*>(ZORIdentityOf(feature));
  if (!f) return nullptr;
  return f->Container();
}
