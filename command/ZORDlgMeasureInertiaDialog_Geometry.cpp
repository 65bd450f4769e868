// The main inertia dialog's "Create geometry" button: the geometry dialog
// opens for the part being edited in the measure's document, or else the
// mock-up navigator's geometry-creation panel lets the user pick the part.
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORSiLaMeasureInertiaCmd.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORFrmEditor.h"
#include "math/ZORMathTransformation.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "vyx/ZORVYXGeoCreationPanel.h"

namespace {

constexpr double kMetresToMillimetres = 1000.0;

// The document of `object` through its linkable-object interface, or null.
ZORBaseUnknown* DocumentOf(ZORBaseUnknown* object) {
  if (!object) return nullptr;
  ZORILinkableObject_var linkable(object);
  return !!linkable ? linkable->GetDocument() : nullptr;
}

} // namespace

void ZORDlgMeasureInertiaDialog::OnCreateGeometry(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                  void*, ZORCallback) {
  ZORBaseUnknown* part = nullptr;
  if (IsPartUIActivated(&part) && !!currentMeasure_) {
    ZORBaseUnknown* measureDocument = DocumentOf(currentMeasure_);
    ZORBaseUnknown* partDocument = DocumentOf(part);
    ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
    if (measureDocument && partDocument && ZORIsSameObject(measureDocument, partDocument) &&
        editor) {
      if (ZORPathElement* path = editor->GetUIActivePath()) {
        // A selection held from the edited part is measured in its own axes.
        OpenGeometryCreation(path, command_ && command_->IsSelectionHeldFromPart(part));
        path->Release();
        return;
      }
    }
  }
  // A new panel replaces the subscription to the previous one.
  RemovePanelSubscription();
  auto* panel = new ZORVYXGeoCreationPanel();
  panelManager_ = panel->GetCBManager();
  if (panelManager_)
    panelCallback_ = AddCallback(panelManager_, ZORVYXGeoCreationPanel::CREATE_GEOM,
                                 &ZORDlgMeasureInertiaDialog::OnGeometryPanelCreate, nullptr);
}

void ZORDlgMeasureInertiaDialog::OnGeometryPanelCreate(const char*, ZORBaseUnknown* sender,
                                                       ZORBaseUnknown*, void*, ZORCallback) {
  RemovePanelSubscription();
  auto* panel = dynamic_cast<ZORVYXGeoCreationPanel*>(sender);
  ZORPathElement* path = panel ? panel->GetPartPath() : nullptr;
  if (!path) return;
  OpenGeometryCreation(path);
  path->Release();
}

void ZORDlgMeasureInertiaDialog::RemovePanelSubscription() {
  if (panelManager_ && panelCallback_) RemoveCallback(panelManager_, panelCallback_);
  panelManager_ = nullptr;
  panelCallback_ = 0;
}

void ZORDlgMeasureInertiaDialog::OpenGeometryCreation(ZORPathElement* partPath, bool inPartAxes) {
  if (!shownResult_) return;
  ZORMathTransformation toPart;
  if (!inPartAxes) {
    const ZORMathTransformation toLeaf = ZORQelPathUtilsIn::GetTransformationToLeaf(partPath);
    if (ZOR_FAILED(toLeaf.Inverse(toPart))) return;
  }
  const ZORMathPoint& g = shownResult_->GetInertiaCenter();
  const ZORMathPoint centre =
      toPart * ZORMathPoint(g.GetX() * kMetresToMillimetres, g.GetY() * kMetresToMillimetres,
                            g.GetZ() * kMetresToMillimetres);
  const double centreCoordinates[3] = {centre.GetX(), centre.GetY(), centre.GetZ()};
  // The principal axes turn with the part like the centre does.
  const ZORMath3x3Matrix& axes = shownResult_->GetPrincipalAxes();
  const ZORMath3x3Matrix axesInPart(toPart * axes.GetColumn(1), toPart * axes.GetColumn(2),
                                    toPart * axes.GetColumn(3));
  auto* dialog = new ZORDlgMeasureInertiaGeometryCreation(parent_, this, partPath, &currentMeasure_,
                                                          centreCoordinates, axesInPart);
  dialog->StoreTransformation(toPart);
}
