/*
 * Presents a polyhedral geometry as a body and hands out its cells. The geometry is shared with
 * the cells, which can therefore outlive the body, while the owner is kept alive by a reference.
 */
#include "modeler/ZORBody.h"

#include <cstring>

#include "product/ZORModelObjects.h"
#include "zhost/Inject.h"

ZORBody::ZORBody(std::shared_ptr<const ZORPolyGeometry> geometry, ZORBaseUnknown* owner)
    : ZORNativeObject("ZORBody"), geometry_(std::move(geometry)), owner_(ZORIdentityOf(owner)) {
  DeclareClassKind("ZORBody");
  if (owner_) owner_->AddRef();
}

ZORBody::~ZORBody() {
  if (owner_) owner_->Release();
}

void* ZORBody::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORBody") == 0) return this;
  return ZORNativeObject::BuiltInInterface(ifaceName);
}

bool ZORBody::IsNotMeasurable() {
  zhost::detail::Injected("modeler.bodyState", this);
  // An owner that is missing or is not a model object counts as measurable.
  auto* model = dynamic_cast<ZORModelObject*>(owner_);
  return model && model->notMeasurable;
}

void ZORBody::GetCells(int dim, ZORListPtrZORCell& out) {
  zhost::detail::Injected("modeler.cells", this);
  // Dimensions run from 0 to 3; others add nothing, and the list is never emptied first.
  if (!geometry_ || dim < 0 || dim > 3) return;
  const auto n = static_cast<std::uint32_t>(geometry_->CellCount(dim));
  for (std::uint32_t i = 0; i < n; ++i) {
    // Faces need their own class, because ZORCell casts itself to ZORFace when dimension 2 is
    // asked for that interface.
    if (dim == 2)
      out.Append(new ZORFace(geometry_, i));
    else
      out.Append(new ZORCell(geometry_, dim, i));
  }
}
