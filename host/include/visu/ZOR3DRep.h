#pragma once
#include <memory>

#include "modeler/ZORPolyGeometry.h"
#include "visu/ZOR3DBoundingSphere.h"
#include "visu/ZORRep.h"

// A 3-D representation. Its content is a mesh: a shared, immutable polyhedral
// geometry in the representation's local axes (mm), or none.
class ZOR_HOST_EXPORT ZOR3DRep : public ZORRep {
public:
  ZOR3DRep();

  // The mesh (null when none). The geometry is shared, never copied.
  const std::shared_ptr<const ZORPolyGeometry>& GetGeometry() const { return geometry_; }
  void SetGeometry(std::shared_ptr<const ZORPolyGeometry> geometry) {
    geometry_ = std::move(geometry);
  }

  // The bounding element used by viewers (a copy is kept).
  void SetBoundingElement(const ZOR3DBoundingSphere& sphere) {
    bounding_ = sphere;
    hasBounding_ = true;
  }
  // The bounding element; false when none was set.
  bool GetBoundingElement(ZOR3DBoundingSphere& out) const {
    if (hasBounding_) out = bounding_;
    return hasBounding_;
  }

protected:
  explicit ZOR3DRep(const char* className);
  ~ZOR3DRep() override;

private:
  std::shared_ptr<const ZORPolyGeometry> geometry_;
  ZOR3DBoundingSphere bounding_;
  bool hasBounding_ = false;
};
