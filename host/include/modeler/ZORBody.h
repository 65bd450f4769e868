#pragma once
#include <memory>

#include "modeler/ZORCell.h"
#include "modeler/ZORPolyGeometry.h"
#include "object/ZORNativeObject.h"

// The geometric body of a feature, body or part: its polyhedral geometry
// (mm, part frame). A solid has cells of dimensions 3, 2, 1 (and 0), a skin
// 2, 1, a wire 1, according to its content.
class ZOR_HOST_EXPORT ZORBody : public ZORNativeObject {
 public:
  static const char* ClassName() { return "ZORBody"; }
  // `owner` (may be null) is the object whose fixture facts the body reports.
  ZORBody(std::shared_ptr<const ZORPolyGeometry> geometry, ZORBaseUnknown* owner);

  // The boolean state query: true when the body is marked not measurable (a
  // fixture fact of its owner, zhost::SetNotMeasurable). Injection point
  // modeler.bodyState (Throw).
  bool IsNotMeasurable();
  // Appends the cells of dimension `dim` (0..3) to `out`, one reference per
  // entry (the caller releases them). Injection point modeler.cells (Throw).
  void GetCells(int dim, ZORListPtrZORCell& out);

  const std::shared_ptr<const ZORPolyGeometry>& Geometry() const { return geometry_; }

 protected:
  ~ZORBody() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  std::shared_ptr<const ZORPolyGeometry> geometry_;
  ZORBaseUnknown* owner_;  // one reference, or null
};
using ZORBody_var = ZORVar<ZORBody>;
using ZORListPtrZORBody = ZORListPtr<ZORBody>;
