/*
 * A dialog shown as soon as it is built, under the main window if there is one, which holds a
 * counted part path.
 */
#include "vyx/ZORVYXGeoCreationPanel.h"

#include "frame/ZORApplicationFrame.h"
#include "path/ZORPathElement.h"

namespace {
ZORDialog* MainWindow() {
  ZORApplicationFrame* frame = ZORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}
} // namespace

ZORVYXGeoCreationPanel::ZORVYXGeoCreationPanel()
    : ZORDialog(MainWindow(), "VYXGeoCreationPanel", 0) {
  DeclareClassKind("ZORVYXGeoCreationPanel");
  SetVisibility(ZORDlgShow);
}

ZORVYXGeoCreationPanel::~ZORVYXGeoCreationPanel() {
  if (path_) path_->Release();
}

// The caller receives its own reference and must release it.
ZORPathElement* ZORVYXGeoCreationPanel::GetPartPath() const {
  if (path_) path_->AddRef();
  return path_;
}

void ZORVYXGeoCreationPanel::SetPartPath(ZORPathElement* path) {
  // Taking the new reference first keeps the path alive when the same one is set again.
  if (path) path->AddRef();
  if (path_) path_->Release();
  path_ = path;
}

int ZORVYXGeoCreationPanel::RaiseCreateGeom() { return ZORDispatchCallbacks(this, CREATE_GEOM); }
