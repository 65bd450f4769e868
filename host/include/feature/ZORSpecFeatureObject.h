#pragma once
#include <string>

#include "product/ZORModelObjects.h"

// A feature instantiated from a start-up (measures): a model object
// of its document, member of one container, with the start-up's attributes.
class ZOR_HOST_EXPORT ZORSpecFeatureObject : public ZORSpecModelObject {
 public:
  ZORSpecFeatureObject(const char* lateType, ZORDocument* document, std::string startUp,
                       int version);
  ZORBaseUnknown* GetFeatContainer() override;
  // Host side.
  const std::string& StartUpName() const { return startUp_; }
  int StartUpVersion() const { return version_; }
  ZORContainerObject* Container() const { return container_; }
  void SetContainer(ZORContainerObject* container) { container_ = container; }

 protected:
  ~ZORSpecFeatureObject() override;
  bool HasMeasureOperations() override { return false; }

 private:
  std::string startUp_;
  int version_;
  ZORContainerObject* container_ = nullptr;  // not held (it holds the feature)
};
