/*
 * Identifies one cell of a shared geometry by dimension and index, with faces as the cells of
 * dimension 2. Holding the geometry keeps the index meaningful after the body is gone.
 */
#include "modeler/ZORCell.h"

#include <cstring>

ZORCell::ZORCell(std::shared_ptr<const ZORPolyGeometry> geometry, int dimension, std::uint32_t index)
    : ZORNativeObject("ZORCell"), geometry_(std::move(geometry)), dimension_(dimension), index_(index) {
  DeclareClassKind("ZORCell");
}
ZORCell::~ZORCell() = default;

void* ZORCell::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORCell") == 0) return this;
  // The cast is valid only if the object really is a ZORFace, so cells of dimension 2 must be
  // created as that class.
  if (std::strcmp(ifaceName, "ZORFace") == 0 && dimension_ == 2)
    return static_cast<ZORFace*>(this);
  return ZORNativeObject::BuiltInInterface(ifaceName);
}

ZORFace::ZORFace(std::shared_ptr<const ZORPolyGeometry> geometry, std::uint32_t index)
    : ZORCell(std::move(geometry), 2, index) {
  DeclareClassKind("ZORFace");
}
ZORFace::~ZORFace() = default;
