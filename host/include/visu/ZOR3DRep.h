#pragma once
#include <cstdint>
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

  // The host's two property words of the representation (0 at start), kept
  // as given; their meaning is the viewer's. Another index reads 0 and
  // writes nothing.
  std::uint32_t GetPropertyWord(int index) const {
    return index == 0 || index == 1 ? properties_[index] : 0u;
  }
  void SetPropertyWord(int index, std::uint32_t value) {
    if (index == 0 || index == 1) properties_[index] = value;
  }

protected:
  explicit ZOR3DRep(const char* className);
  ~ZOR3DRep() override;

private:
  std::shared_ptr<const ZORPolyGeometry> geometry_;
  ZOR3DBoundingSphere bounding_;
  bool hasBounding_ = false;
  std::uint32_t properties_[2] = {0u, 0u};
};
