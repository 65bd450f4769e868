#pragma once
#include <cstdint>
#include <memory>

#include "modeler/ZORPolyGeometry.h"
#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"

// A topological cell of a geometry: dimension 3 a closed shell (volume),
// 2 a face, 1 an edge, 0 a vertex, numbered from 0 within its dimension in
// the order of ZORPolyGeometry. Cells share their geometry (mm, part frame).
// A face is a cell of dimension 2 and answers QueryInterface("ZORFace").
class ZOR_HOST_EXPORT ZORCell : public ZORNativeObject {
 public:
  static const char* ClassName() { return "ZORCell"; }
  ZORCell(std::shared_ptr<const ZORPolyGeometry> geometry, int dimension, std::uint32_t index);
  int GetDimension() const { return dimension_; }
  std::uint32_t Index() const { return index_; }
  const std::shared_ptr<const ZORPolyGeometry>& Geometry() const { return geometry_; }

 protected:
  ~ZORCell() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  std::shared_ptr<const ZORPolyGeometry> geometry_;
  int dimension_;
  std::uint32_t index_;
};

class ZOR_HOST_EXPORT ZORFace : public ZORCell {
 public:
  static const char* ClassName() { return "ZORFace"; }
  ZORFace(std::shared_ptr<const ZORPolyGeometry> geometry, std::uint32_t index);

 protected:
  ~ZORFace() override;
};

// Filled by the host with one reference per entry; the consumer releases them.
using ZORListPtrZORCell = ZORListPtr<ZORCell>;
using ZORListPtrZORFace = ZORListPtr<ZORFace>;
using ZORCell_var = ZORVar<ZORCell>;
using ZORFace_var = ZORVar<ZORFace>;
