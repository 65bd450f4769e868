#pragma once
#include "legacy/KELDOModel.h"
#include "product/ZORModelObjects.h"

// A legacy compound ("ZOR_28_1"): an element of a legacy model with its
// geometry (mm, its own frame) and an absolute placement held by the model.
// It offers the measurement operations (the compound kind) and the legacy
// implementation; it holds one reference to its model.
class ZOR_HOST_EXPORT ZORLegacyCompound
    : public ZORImplements<ZORSpecModelObject, ZORImplementationKELDO> {
 public:
  ZORLegacyCompound(KELDOModel* model, const double placement[12],
                    std::shared_ptr<const ZORPolyGeometry> geometry);
  int GetElement() override { return element_; }
  KELDOModel* GetModel() override { return model_; }
  std::shared_ptr<const ZORPolyGeometry> Geometry() override { return geometry_; }
  bool IsLegacyCompound() const override { return true; }

 protected:
  ~ZORLegacyCompound() override;

 private:
  KELDOModel* model_;
  int element_;
  std::shared_ptr<const ZORPolyGeometry> geometry_;
};
