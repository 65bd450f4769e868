/*
 * Adds a start-up text, a version and a container to the model object, and answers the container
 * as a ZORBaseUnknown, or null when none is set.
 */
#include "feature/ZORSpecFeatureObject.h"

ZORSpecFeatureObject::ZORSpecFeatureObject(const char* lateType, ZORDocument* document,
                                           std::string startUp, int version)
    : ZORSpecModelObject(lateType, document), startUp_(std::move(startUp)), version_(version) {
  DeclareClassKind("ZORSpecFeatureObject");
}

ZORSpecFeatureObject::~ZORSpecFeatureObject() = default;

ZORBaseUnknown* ZORSpecFeatureObject::GetFeatContainer() {
  if (!container_) return nullptr;
  ZORIContainer* container = container_;
  return container;
}
