// Reference geometry (axis, point, axis system) picked in the 3-D view, the
// results relative to it, and the display of the principal axes and the
// inertia bounding box in the viewer.
//
// Reference geometry is held in model units (mm), as the measurables give
// it; results are in SI, so each computation works on a copy whose origin
// (or point) is scaled by 0.001.
#include "ZORSiLaMeasureInertiaCmd.h"

#include <cmath>
#include <cstdint>

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMessages.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRepPaths.h"
#include "command/ZORPathElementAgent.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "frame/ZORSO.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORIMeasurable.h"
#include "path/ZORPathElement.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DBoundingSphere.h"
#include "visu/ZOR3DCustomRep.h"
#include "visu/ZOR3DLineGP.h"
#include "visu/ZOR3DLineRep.h"
#include "visu/ZORViewer.h"
#include "vyx/ZORVYXWindow.h"

namespace {

constexpr double kMmPerM = 1000.0;
constexpr double kMPerMm = 0.001;

// The window of the current layout that holds `viewer`, or null (the viewer
// belongs to no live window any more, or there is no layout).
ZORFrmWindow* WindowOf(ZORViewer* viewer) {
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  if (!layout || !viewer) return nullptr;
  ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
  for (int i = 1; i <= windows.Size(); ++i)
    if (windows[i] && windows[i]->GetViewer() == viewer) return windows[i];
  return nullptr;
}

void Float3(const ZORMathPoint& p, float out[3]) {
  out[0] = static_cast<float>(p.GetX());
  out[1] = static_cast<float>(p.GetY());
  out[2] = static_cast<float>(p.GetZ());
}

void RemoveFromHSO(ZORPathElement* path) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor && path) editor->GetHSO()->RemoveElement(path);
}

void ReplacePath(ZORPathElement*& stored, ZORPathElement* given) {
  if (stored) ZORQelPathUtilsIn::DeletePathElem(&stored);
  if (given) ZORQelPathUtilsIn::CopyPathElem(given, &stored);
}

// The leaf's measurable of interface I placed by the leaf's first movable
// father, or an empty handle when the leaf or its placed measurable does not
// offer I.
template <class IVar> IVar PlacedMeasurable(ZORPathElement* path) {
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  IVar onLeaf(leaf);
  if (!onLeaf) return IVar();
  ZORIMeasurable_var placed;
  if (ZOR_FAILED(ZORQelPathUtilsIn::GetMeasurableInContext(path, placed)) || !placed) return IVar();
  return IVar(static_cast<ZORBaseUnknown*>(placed));
}

} // namespace

// --- Taking a reference -------------------------------------------------------

bool ZORSiLaMeasureInertiaCmd::IsSelectionInActivePart(ZORMathTransformation& placement) const {
  placement = ZORMathTransformation();
  bool inActivePart = selectedCount_ >= 1 && selectedPaths_;
  for (int i = 0; inActivePart && i < selectedCount_; ++i) {
    ZORMathTransformation T;
    inActivePart =
        ZOR_SUCCEEDED(ZORQelPathUtilsIn::GetTransformationOfUIActivePart(selectedPaths_[i], T));
    if (i == 0) placement = T;
  }
  if (!inActivePart) placement = ZORMathTransformation();
  return inActivePart;
}

ZORMathTransformation ZORSiLaMeasureInertiaCmd::ReferenceToResultFrame(ZORPathElement* path) const {
  // A path inside the part being edited gives the part's axes, any other the
  // product's.
  ZORMathTransformation toProduct;
  ZORMathTransformation part;
  if (path && ZOR_SUCCEEDED(ZORQelPathUtilsIn::GetTransformationOfUIActivePart(path, part)))
    toProduct = part;
  ZORMathTransformation resultFrame;
  ZORMathTransformation fromProduct;
  if (!IsSelectionInActivePart(resultFrame) || ZOR_FAILED(resultFrame.Inverse(fromProduct)))
    return toProduct;
  return fromProduct * toProduct;
}

int ZORSiLaMeasureInertiaCmd::GetReferenceLine(ZORPathElement* path) {
  delete referenceLine_;
  referenceLine_ = nullptr;
  ZORIMeasurableLine_var line = PlacedMeasurable<ZORIMeasurableLine_var>(path);
  if (!line) return 0;
  ZORMathPoint origin(0, 0, 0);
  ZORMathVector direction(1, 0, 0);
  if (ZOR_FAILED(line->GetOrigin(origin)) || ZOR_FAILED(line->GetDirection(direction))) return 0;
  // In the frame of the result, as the moment about it is taken there.
  const ZORMathTransformation T = ReferenceToResultFrame(path);
  referenceLine_ = new ZORMathLine(T * origin, T * direction);
  return 1;
}

int ZORSiLaMeasureInertiaCmd::GetReferencePoint(ZORPathElement* path) {
  delete referencePoint_;
  referencePoint_ = nullptr;
  ZORIMeasurablePoint_var point = PlacedMeasurable<ZORIMeasurablePoint_var>(path);
  if (!point) return 0;
  ZORMathPoint p(0, 0, 0);
  if (ZOR_FAILED(point->GetPoint(p))) return 0;
  // In the frame of the result, as the matrix at it is taken there.
  referencePoint_ = new ZORMathPoint(ReferenceToResultFrame(path) * p);
  return 1;
}

int ZORSiLaMeasureInertiaCmd::GetReferenceAxisSystem(ZORPathElement* path) {
  delete referenceAxisSystem_;
  referenceAxisSystem_ = nullptr;
  ZORIMeasurableAxisSystem_var axisSystem = PlacedMeasurable<ZORIMeasurableAxisSystem_var>(path);
  if (!axisSystem) return 0;
  ZORMathAxis axis;
  if (ZOR_FAILED(axisSystem->GetAxis(axis))) return 0;
  referenceAxisSystem_ = new ZORMathAxis(ReferenceToResultFrame(path) * axis);
  return 1;
}

// --- Preselection and pick of a reference -------------------------------------

void ZORSiLaMeasureInertiaCmd::PreselectReference(
    ZORPathElementAgent* agent, int mode, ZORPathElement*& preselected,
    int (ZORSiLaMeasureInertiaCmd::*take)(ZORPathElement*), int& selected, bool highlight) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor) editor->GetPSO()->Empty(1);
  if (preselected) ZORQelPathUtilsIn::DeletePathElem(&preselected);
  int cursor = 8;
  if (agent->GetValuationState() == 2) {
    ZORQelPathUtilsIn::CopyPathElem(agent->GetValue(), &preselected);
    if (mode) {
      if (preselected && (this->*take)(preselected) == 1) {
        selected = 1;
        cursor = 9;
        if (highlight && editor) editor->GetPSO()->AddElement(preselected);
      } else {
        selected = 0;
      }
    }
  }
  Cursor(cursor);
  agent->InitializeAcquisition();
}

void ZORSiLaMeasureInertiaCmd::PickReference(
    ZORPathElementAgent* agent, int mode, int (ZORSiLaMeasureInertiaCmd::*take)(ZORPathElement*),
    int& selected, int (ZORSiLaMeasureInertiaCmd::*measure)(ZORPathElement*),
    void (ZORSiLaMeasureInertiaCmd::*warn)(), void (ZORDlgMeasureInertiaDialog::*uncheck)(int)) {
  ZORPathElement* path = agent->GetValue();
  if (mode) {
    if (path && (this->*take)(path) == 1) {
      // A pick that came without a hover (the tree, a selection client)
      // applies as well.
      selected = 1;
      (this->*measure)(path);
      // The button's own callback ends the reference mode.
      if (dialog_) (dialog_->*uncheck)(1);
    } else {
      (this->*warn)();
      RemoveFromHSO(path);
    }
  }
  agent->SetBehavior(0x20);
  agent->InitializeAcquisition();
}

bool ZORSiLaMeasureInertiaCmd::OnAxisPreselection(void*) {
  PreselectReference(axis_, axisMode_, preselectedAxisPath_,
                     &ZORSiLaMeasureInertiaCmd::GetReferenceLine, axisSelected_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnPointPreselection(void*) {
  PreselectReference(pt_, pointMode_, preselectedPointPath_,
                     &ZORSiLaMeasureInertiaCmd::GetReferencePoint, pointSelected_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisSystemPreselection(void*) {
  PreselectReference(axisSystem_, axisSystemMode_, preselectedAxisSystemPath_,
                     &ZORSiLaMeasureInertiaCmd::GetReferenceAxisSystem, axisSystemSelected_, false);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisSelection(void*) {
  PickReference(axis_, axisMode_, &ZORSiLaMeasureInertiaCmd::GetReferenceLine, axisSelected_,
                &ZORSiLaMeasureInertiaCmd::MeasureRelativeToAxis,
                &ZORSiLaMeasureInertiaCmd::WarnNotSelectionAxis,
                &ZORDlgMeasureInertiaDialog::UncheckAxisButton);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnPointSelection(void*) {
  PickReference(pt_, pointMode_, &ZORSiLaMeasureInertiaCmd::GetReferencePoint, pointSelected_,
                &ZORSiLaMeasureInertiaCmd::MeasureRelativeToPoint,
                &ZORSiLaMeasureInertiaCmd::WarnNotSelectionPt,
                &ZORDlgMeasureInertiaDialog::UncheckPointButton);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisSystemSelection(void*) {
  PickReference(axisSystem_, axisSystemMode_, &ZORSiLaMeasureInertiaCmd::GetReferenceAxisSystem,
                axisSystemSelected_, &ZORSiLaMeasureInertiaCmd::MeasureRelativeToAxisSystem,
                &ZORSiLaMeasureInertiaCmd::WarnNotSelectionAxisSystem,
                &ZORDlgMeasureInertiaDialog::UncheckAxisSystemButton);
  // The measure keeps the axis system: it is made again with it.
  if (selectedPaths_ && selectedCount_ > 0) {
    CreateOrUpdateInertiaFeature(selectedPaths_, selectedCount_, 1);
    if (dialog_) dialog_->SetEditedMeasure(currentMeasure_);
  }
  return false;
}

// --- Results relative to a reference -------------------------------------------

double ZORSiLaMeasureInertiaCmd::TransferDensity() const {
  // The density typed in the dialog, else the result's own.
  if (!dialog_) return 0.0;
  double density = 0.0;
  if (ZOR_SUCCEEDED(dialog_->GetDensityValue(density))) return density;
  return result_ ? result_->GetDensity() : 0.0;
}

int ZORSiLaMeasureInertiaCmd::MeasureRelativeToAxis(ZORPathElement* path) {
  ZORApplicationFrame::GetFrame()->SetBusyCursor();
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor) {
    editor->GetPSO()->Empty(1);
    if (axisPath_) editor->GetHSO()->RemoveElement(axisPath_);
  }
  if (preselectedAxisPath_) ZORQelPathUtilsIn::DeletePathElem(&preselectedAxisPath_);
  if (path) ReplacePath(axisPath_, path);
  if (selectionValid_ == 0 || axisSelected_ == 0) return 0;
  // While a part is edited a new selection may be measured in other axes:
  // the line is taken again in the result's frame (kept when that fails).
  if (!path && axisPath_ && referenceLine_ && IsPartUIActivated()) {
    const ZORMathLine kept = *referenceLine_;
    if (GetReferenceLine(axisPath_) != 1) referenceLine_ = new ZORMathLine(kept);
  }

  double moment = 0.0;
  const int ok = ComputeMomentAboutAxis(moment);
  if (dialog_ && (itemType_ == 2 || itemType_ == 3 || itemType_ == 4))
    dialog_->FillAxisTab(referenceLine_, momentAboutLine_);
  if (editor && axisPath_) editor->GetHSO()->AddElement(axisPath_);
  return ok;
}

int ZORSiLaMeasureInertiaCmd::MeasureRelativeToPoint(ZORPathElement* path) {
  ZORApplicationFrame::GetFrame()->SetBusyCursor();
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor) {
    editor->GetPSO()->Empty(1);
    if (pointPath_) editor->GetHSO()->RemoveElement(pointPath_);
  }
  if (preselectedPointPath_) ZORQelPathUtilsIn::DeletePathElem(&preselectedPointPath_);
  if (path) ReplacePath(pointPath_, path);
  if (selectionValid_ == 0 || pointSelected_ == 0) return 0;
  // As for the line: the point is taken again in the result's frame.
  if (!path && pointPath_ && referencePoint_ && IsPartUIActivated()) {
    const ZORMathPoint kept = *referencePoint_;
    if (GetReferencePoint(pointPath_) != 1) referencePoint_ = new ZORMathPoint(kept);
  }

  const ZORMathPoint point = referencePoint_ ? *referencePoint_ * kMPerMm : ZORMathPoint(0, 0, 0);
  const int r = result_ ? result_->SetInertiaAllMatrixP(&point, TransferDensity(),
                                                        static_cast<ZORSiMeasureItemType>(5))
                        : 0;
  if (dialog_ && (itemType_ == 2 || itemType_ == 3 || itemType_ == 4))
    dialog_->FillPointTab(referencePoint_);
  if (editor && pointPath_) editor->GetHSO()->AddElement(pointPath_);
  return r;
}

int ZORSiLaMeasureInertiaCmd::MeasureRelativeToAxisSystem(ZORPathElement* path) {
  ZORApplicationFrame::GetFrame()->SetBusyCursor();
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor) {
    editor->GetPSO()->Empty(1);
    if (axisSystemPath_) editor->GetHSO()->RemoveElement(axisSystemPath_);
  }
  if (preselectedAxisSystemPath_) ZORQelPathUtilsIn::DeletePathElem(&preselectedAxisSystemPath_);
  if (path) ReplacePath(axisSystemPath_, path);
  if (selectionValid_ == 0 || axisSystemSelected_ == 0 || !result_) return 0;

  if (axisSystemPath_ && IsPartUIActivated()) {
    // Inside a part being edited, only its own axis systems apply. A
    // selection measured in the part's axes takes the axis system from the
    // part on; one measured where the part sits keeps the whole path, so that
    // the measure finds the axis system there again when it is rebuilt.
    ZORPathElement* inPart = nullptr;
    if (ZOR_FAILED(ZORQelPathUtilsIn::CopyPathElem(axisSystemPath_, &inPart)) || !inPart) return 0;
    if (ZOR_FAILED(ZORQelPathUtilsIn::CheckPathElementInPart(inPart))) {
      ZORQelPathUtilsIn::DeletePathElem(&inPart);
      QEL_DlgNotify("ZORDlgMeasureInertiaDialog", "Information", "AxisSystemNotValidSelection",
                    0x4000000);
      return 0;
    }
    ZORMathTransformation placement;
    if (IsSelectionInActivePart(placement)) {
      ZORQelPathUtilsIn::DeletePathElem(&axisSystemPath_);
      axisSystemPath_ = inPart;
    } else {
      ZORQelPathUtilsIn::DeletePathElem(&inPart);
    }
    if (GetReferenceAxisSystem(axisSystemPath_) != 1) {
      axisSystemSelected_ = 0;
      return 0;
    }
    axisSystemSelected_ = 1;
  }
  const ZORResult rc = ComputeMatrixInAxisSystem();
  if (dialog_ && (itemType_ == 2 || itemType_ == 3 || itemType_ == 4)) {
    const ZORUnicodeString name = ZORQelPathUtilsIn::GetLeafElementName(axisSystemPath_);
    dialog_->FillAxisSystemTab(referenceAxisSystem_, &name);
  }
  if (editor && axisSystemPath_) editor->GetHSO()->AddElement(axisSystemPath_);
  return rc == S_OK ? 1 : 0;
}

ZORResult ZORSiLaMeasureInertiaCmd::ComputeMatrixInAxisSystem() {
  if (!referenceAxisSystem_ || !result_) return E_FAIL;
  ZORMathAxis axis(*referenceAxisSystem_);
  axis.SetOrigin(referenceAxisSystem_->GetOrigin() * kMPerMm);
  const int r = result_->SetInertiaAllMatrixAS(&axis, TransferDensity(),
                                               static_cast<ZORSiMeasureItemType>(5));
  return r == 1 ? S_OK : E_FAIL;
}

int ZORSiLaMeasureInertiaCmd::ComputeMomentAboutAxis(double& moment) {
  moment = 0.0;
  if (!result_ || !referenceLine_) {
    momentAboutLine_ = 0.0;
    return 0;
  }
  ZORMathLine line(*referenceLine_);
  line.SetOrigin(referenceLine_->GetOrigin() * kMPerMm);
  const int ok = result_->ComputeInertiaMomentToAxes(&line, moment, 1);
  if (!ok) moment = 0.0;
  momentAboutLine_ = moment;
  return ok;
}

// --- Principal axes and bounding box in the viewer ------------------------------

int ZORSiLaMeasureInertiaCmd::DisplayAxesAndBoundingBox() {
  if (!result_ || !result_->IsMeasureValid() || !result_->IsAxesValid() ||
      result_->IsSubEquivalent())
    return 0;

  // Everything in mm, in the absolute axes.
  ZORMathPoint G = result_->GetInertiaCenter() * kMmPerM;
  const ZORMath3x3Matrix axes = result_->GetPrincipalAxes();
  ZORMathVector u[3] = {axes.GetColumn(1), axes.GetColumn(2), axes.GetColumn(3)};
  double origin[3], length[3];
  result_->GetBoundingBoxOrigin(origin);
  result_->GetBoundingBoxLength(length);
  ZORMathPoint O = ZORMathPoint(origin) * kMmPerM;
  const double L[3] = {length[0] * kMmPerM, length[1] * kMmPerM, length[2] * kMmPerM};

  // A selection inside the part being edited is measured in the part's axes:
  // it is shown where the part sits, whether one path or several are held.
  ZORMathTransformation T;
  if (IsSelectionInActivePart(T)) {
    G = T * G;
    O = T * O;
    for (ZORMathVector& ui : u)
      ui = T * ui;
  }

  RemoveDisplayedReps();
  viewer_ = MEAS_GetViewer();
  if (!viewer_) return 0;
  // Held until the representations are taken out of it again: the layout
  // may change or the window may go in between.
  viewer_->AddRef();

  ZORFrmWindow* window = WindowOf(viewer_);
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  if (window && window->IsAKindOf("ZORVYXWindow") && layout) {
    viewerLayout_ = layout;
    viewerDeletedCallback_ = AddCallback(layout, ZORVYXWindow::VYXWINDOW_DELETED,
                                         &ZORSiLaMeasureInertiaCmd::OnViewerWindowDeleted);
  }

  axesRep_ = new ZOR3DBagRep();
  boxRep_ = new ZOR3DBagRep();

  // Each principal axis is the segment of the line through G along ui that
  // spans the box: Pi = G − ((G − O)·ui) ui, Ei = Pi + Li ui.
  for (int i = 0; i < 3; ++i) {
    const double d = (G - O).Dot(u[i]);
    const ZORMathPoint P = G - u[i] * d;
    const ZORMathPoint E = P + u[i] * L[i];
    float p[3], e[3];
    Float3(P, p);
    Float3(E, e);
    auto* line = new ZOR3DLineRep(p, e);
    line->SetColor(3 + (i + 1));
    axesRep_->AddChild(line);
    line->Release();
  }

  // The twelve edges, two vertices each: O + c1 L1 u1 + c2 L2 u2 + c3 L3 u3.
  static const int kEdges[12][2][3] = {
      {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {0, 0, 1}},
      {{1, 1, 0}, {1, 0, 0}}, {{1, 1, 0}, {0, 1, 0}}, {{1, 1, 0}, {1, 1, 1}},
      {{1, 0, 1}, {1, 0, 0}}, {{1, 0, 1}, {1, 1, 1}}, {{1, 0, 1}, {0, 0, 1}},
      {{0, 1, 1}, {0, 0, 1}}, {{0, 1, 1}, {0, 1, 0}}, {{0, 1, 1}, {1, 1, 1}},
  };
  float vertices[24 * 3];
  int n = 0;
  for (const auto& edge : kEdges)
    for (const auto& c : edge) {
      ZORMathPoint v = O;
      for (int k = 0; k < 3; ++k)
        v = v + u[k] * (c[k] * L[k]);
      Float3(v, &vertices[3 * n]);
      ++n;
    }
  auto* primitive = new ZOR3DLineGP(vertices, 24, 1, 0);
  const std::uint32_t attributes[2] = {0x03040400u, 0x000000FFu};
  auto* box = new ZOR3DCustomRep(primitive, attributes);
  // Bounding sphere: half diagonal h = (L1 u1 + L2 u2 + L3 u3) / 2, centre
  // O + h, radius |h|.
  float h[3], centre[3];
  Float3(ZORMathPoint((u[0] * L[0] + u[1] * L[1] + u[2] * L[2]) * 0.5), h);
  Float3(O, centre);
  for (int k = 0; k < 3; ++k)
    centre[k] += h[k];
  const float radius = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  box->SetBoundingElement(ZOR3DBoundingSphere(centre, radius, 0));
  box->SetPropertyWord(0, box->GetPropertyWord(0) | 1u);
  boxRep_->AddChild(box);
  box->Release();

  viewer_->AddRep(axesRep_);
  viewer_->AddRep(boxRep_);
  viewer_->Draw();
  return 1;
}

void ZORSiLaMeasureInertiaCmd::RemoveViewerSubscription() {
  if (viewerDeletedCallback_) RemoveCallback(viewerLayout_, viewerDeletedCallback_);
  viewerDeletedCallback_ = 0;
  viewerLayout_ = nullptr;
}

int ZORSiLaMeasureInertiaCmd::RemoveDisplayedReps() {
  RemoveViewerSubscription();
  // The viewer they were added to is held: they leave it before they go,
  // whatever became of its window and of the layout since.
  for (ZOR3DBagRep** rep : {&axesRep_, &boxRep_}) {
    if (!*rep) continue;
    if (viewer_) viewer_->RemoveRep(*rep);
    (*rep)->Destroy();
    *rep = nullptr;
  }
  if (viewer_) viewer_->Release();
  viewer_ = nullptr;
  return 0;
}

void ZORSiLaMeasureInertiaCmd::OnViewerWindowDeleted(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                     void*, ZORCallback) {
  // A mock-up window of the layout closed: the representations go, out of
  // the held viewer first, be it that window's or another's.
  RemoveDisplayedReps();
}
