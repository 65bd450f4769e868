// The main inertia dialog's result filling: the values of the shown result
// and of the three references written into the editors of the result area.
// Editors receive values in the storage unit of their magnitude: lengths
// from the result (m) are multiplied by 1000, the references' coordinates
// are millimetres already, every other value is SI.
#include "ZORDlgMagnitudeEditor.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORDlgMeasureInertiaDialog_Grid.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMessages.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgLabel.h"
#include "dialog/ZORDlgPushButton.h"
#include "math/ZORMath3x3Matrix.h"

using namespace ZORQelDialogGrid;

namespace {

// A centre coordinate of 0.25 m is shown as 250 mm.
constexpr double kMetresToMillimetres = 1000.0;

// Null editors are skipped, so the filling code can run whichever widgets the result area holds.
void Put(ZORDlgMagnitudeEditor* editor, double value) {
  if (editor) editor->SetValue(value);
}

// The array must have at least n entries; single entries may be null.
void Clear(ZORDlgMagnitudeEditor* const* editors, int n) {
  for (int i = 0; i < n; ++i)
    if (editors[i]) editors[i]->ClearText();
}

// IXX, IYY, IZZ, IXY, IXZ, IYZ: the diagonal, then the lower triangle read
// column by column (M(2,1), M(3,1), M(3,2)).
void PutMatrix(ZORDlgMagnitudeEditor* const* editors, const ZORMath3x3Matrix& m) {
  // GetCoef counts from 1. An inertia matrix is symmetric, so six coefficients are enough: editor
  // 4 (IXZ) reads row 3, column 1.
  static constexpr int kRow[6] = {1, 2, 3, 2, 3, 3};
  static constexpr int kColumn[6] = {1, 2, 3, 1, 1, 2};
  for (int i = 0; i < 6; ++i)
    Put(editors[i], m.GetCoef(kRow[i], kColumn[i]));
}

ZORUnicodeString Text(const char* key) { return GetUnicodeStringFromCatalog(kCatalog, key); }

} // namespace

void ZORDlgMeasureInertiaDialog::SetSelectionText(ZORUnicodeString selectionName,
                                                  ZORUnicodeString leafName,
                                                  ZORMeasureInertiaAssembly* result, int type,
                                                  int calculationMode, int twoD) {
  twoD_ = twoD;
  // The new type is compared with the old one before itemType_ is overwritten. The rebuild must
  // come before FillResults, which writes into the editors that exist.
  const bool rebuild = !(resultsBuilt_ == 1 && itemType_ == type);
  itemType_ = type;
  if (rebuild) BuildResultArea();
  selectionName_ = selectionName;
  leafName_ = leafName;
  shownResult_ = result;
  calculationMode_ = calculationMode;
  // With a null result the names and mode are stored, but density_ and the editors keep their
  // former contents.
  if (!result) return;
  density_ = result->GetDensity();
  FillResults();
}

void ZORDlgMeasureInertiaDialog::FillResults() {
  // In mode 0 the two buttons become usable even when there is no result to show, because this
  // runs before the test below.
  if (mode_ == 0) {
    if (ZORDlgPushButton* ok = GetOKButton()) ok->SetSensitivity(ZORDlgSensitive);
    if (createGeometryButton_) createGeometryButton_->SetSensitivity(ZORDlgSensitive);
  }
  if (!shownResult_) return;
  const ZORMeasureInertiaAssembly& r = *shownResult_;

  // Types 2 and 8 count as surfaces and 3 as a volume. For other types, such as the 5 set by
  // ResetResults, both texts stay empty.
  const bool volumic = itemType_ == 3;
  const bool surfacic = itemType_ == 2 || itemType_ == 8;
  ZORUnicodeString typeText, densityText;
  if (volumic) {
    typeText = Text("VolumeType");
    densityText = Text("VolumicMass");
  } else if (surfacic) {
    typeText = Text("SurfaceType");
    densityText = Text("SurfacicMass");
  }

  ZORUnicodeString line;
  // Leaf "Part1" and selection "Face2" give "Part1", the InLabel text, then "Face2". An empty or
  // identical leaf leaves the selection name alone, and an empty selection leaves the leaf name
  // alone.
  const bool sameOrNoLeaf = leafName_ == selectionName_ || leafName_.GetLengthInChar() == 0;
  if (sameOrNoLeaf) {
    line = selectionName_;
  } else if (selectionName_.GetLengthInChar() == 0) {
    line = leafName_;
  } else {
    line = leafName_;
    line += Text("InLabel");
    line += selectionName_;
  }
  const ZORUnicodeString modeText = Text(calculationMode_ == 0 ? "IdCalculationModeResultExact"
                                                               : "IdCalculationModeResultApprox");

  Put(equivalentEditor_, r.GetNbOfEquivalent());
  if (selectionEditor_) selectionEditor_->SetLine(line, 0);
  if (calculationModeResult_) calculationModeResult_->SetTitle(modeText);
  if (typeItemResultLabel_) typeItemResultLabel_->SetTitle(typeText);
  Put(areaEditor_, r.GetArea());
  Put(volumeEditor_, r.GetVolume());
  Put(massEditor_, r.GetMass());
  const ZORMathPoint& g = r.GetInertiaCenter();
  Put(centreEditors_[0], g.GetX() * kMetresToMillimetres);
  Put(centreEditors_[1], g.GetY() * kMetresToMillimetres);
  Put(centreEditors_[2], g.GetZ() * kMetresToMillimetres);
  double moments[3] = {0, 0, 0};
  r.GetMoment(moments);
  for (int i = 0; i < 3; ++i)
    Put(momentsEditors_[i], moments[i]);
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  // Each principal axis is a column of the matrix, while the editors hold one axis after another.
  // Editor 5 (axis 1, c 2) reads row 3, column 2.
  for (int axis = 0; axis < 3; ++axis)
    for (int c = 0; c < 3; ++c)
      Put(axesEditors_[3 * axis + c], axes.GetCoef(c + 1, axis + 1));
  PutMatrix(matrixG_, r.GetInertiaMatrix());
  PutMatrix(matrixO_, r.GetInertiaMatrixO());

  if (densityEditor_) {
    densityEditor_->SetValue(density_);
    if (densityLabel_) densityLabel_->SetTitle(densityText);
    // A density of -1.0 is shown as a catalogue text instead of a number. The text is set after
    // the value so that it replaces it.
    if (density_ == -1.0)
      densityEditor_->SetText(
          GetUnicodeStringFromCatalog("ZORMeasureInertiaAssembly", "DensityLabel"));
  }
}

// Unlike the point and axis system tabs, this one is filled without a shown result too: the mass
// is then passed as 0. If the radius cannot be computed, 0 is shown.
void ZORDlgMeasureInertiaDialog::FillAxisTab(const ZORMathLine* axis, double moment) {
  if (!axis) return;
  const ZORMathLine line = *axis;
  double radius = 0;
  if (!ZORMeasureInertia::ComputeRadiusMoment(moment, shownResult_ ? shownResult_->GetMass() : 0,
                                              radius))
    radius = 0;
  // The radius is converted from metres, 0.05 becoming 50, whereas the origin is in millimetres
  // already and the direction has no unit.
  radius *= kMetresToMillimetres;
  const ZORMathPoint& o = line.GetOrigin();
  const ZORMathVector& u = line.GetDirection();
  const double values[6] = {o.GetX(), o.GetY(), o.GetZ(), u.GetX(), u.GetY(), u.GetZ()};
  for (int i = 0; i < 6; ++i)
    Put(axisEditors_[i], values[i]);
  Put(momentEditor_, moment);
  Put(radiusEditor_, radius);
  // Keeping the moment with the axis lets RefreshShownValues fill the tab again after a rebuild
  // without a new computation.
  moment_ = moment;
  axis_ = line;
  axisValid_ = 1;
}

void ZORDlgMeasureInertiaDialog::FillPointTab(const ZORMathPoint* point) {
  // Without a result nothing is stored either, so pointValid_ keeps its former value.
  if (!point || !shownResult_) return;
  const ZORMathPoint p = *point;
  Put(pointEditors_[0], p.GetX());
  Put(pointEditors_[1], p.GetY());
  Put(pointEditors_[2], p.GetZ());
  PutMatrix(matrixP_, shownResult_->GetInertiaMatrixP());
  point_ = p;
  pointValid_ = 1;
}

void ZORDlgMeasureInertiaDialog::FillAxisSystemTab(const ZORMathAxis* axisSystem,
                                                   const ZORUnicodeString* name) {
  if (!axisSystem || !shownResult_) return;
  const ZORMathAxis system = *axisSystem;
  // The matrix is read from the result, not computed here, so the result must already have been
  // measured for this axis system.
  PutMatrix(matrixAS_, shownResult_->GetInertiaMatrixAS());
  const ZORMathPoint& o = system.GetOrigin();
  const ZORMathVector* directions[3] = {&system.GetFirstDirection(), &system.GetSecondDirection(),
                                        &system.GetThirdDirection()};
  Put(axisSystemEditors_[0], o.GetX());
  Put(axisSystemEditors_[1], o.GetY());
  Put(axisSystemEditors_[2], o.GetZ());
  // Editors 0 to 2 hold the origin and each direction takes the next three: Z of the second
  // direction (k = 1) goes to editor 8.
  for (int k = 0; k < 3; ++k) {
    Put(axisSystemEditors_[3 + 3 * k], directions[k]->GetX());
    Put(axisSystemEditors_[4 + 3 * k], directions[k]->GetY());
    Put(axisSystemEditors_[5 + 3 * k], directions[k]->GetZ());
  }
  // A null name keeps the previous one, which is then written to the editor again.
  if (name) axisSystemName_ = *name;
  if (axisSystemNameEditor_) axisSystemNameEditor_->SetLine(axisSystemName_, 0);
  axisSystem_ = system;
  axisSystemValid_ = 1;
  axisSystemSet_ = true;
}

// Empties editors but keeps shownResult_, density_ and the references. Setting the type to 5 makes
// SetSelectionText rebuild the area when a result of another type arrives.
void ZORDlgMeasureInertiaDialog::ResetResults() {
  if (calculationModeResult_) calculationModeResult_->SetTitle("");
  for (ZORDlgMagnitudeEditor* e :
       {areaEditor_, volumeEditor_, densityEditor_, massEditor_, equivalentEditor_})
    if (e) e->ClearText();
  Clear(centreEditors_, 3);
  Clear(matrixG_, 6);
  Clear(matrixO_, 6);
  Clear(matrixP_, 6);
  Clear(momentsEditors_, 3);
  Clear(axesEditors_, 9);
  itemType_ = 5;
}

// Only the text goes: axis_ and axisValid_ stay, so RefreshShownValues would fill the tab again.
// The two methods below also leave their flags alone.
void ZORDlgMeasureInertiaDialog::ClearAxisTab() {
  Clear(axisEditors_, 6);
  if (momentEditor_) momentEditor_->ClearText();
  if (radiusEditor_) radiusEditor_->ClearText();
}

void ZORDlgMeasureInertiaDialog::ClearAxisSystemTab() {
  Clear(matrixAS_, 6);
  // Twelve editors: three for the origin and nine for the directions. The name is left as it is.
  Clear(axisSystemEditors_, 12);
}

void ZORDlgMeasureInertiaDialog::ClearPointTab() {
  Clear(pointEditors_, 3);
  Clear(matrixP_, 6);
}
