/*
 * Keeps the result of one inertia measure (size, density, mass, centre G, matrix at G, principal
 * moments and axes, bounding box) and does the arithmetic on it. The composite setters clean and
 * store the values, move them if a position is given, set the item type and end with
 * ComputeMeasureValid, which resets the whole record when the size is too small. Lengths are in
 * metres; only the box search works in millimetres. The static functions at the end work on their
 * arguments alone and leave the eigenvalue, transport and box calculations to the ZORSi services.
 */
#include "ZORMeasureInertia.h"

#include "ZORQelPathUtilsIn.h"

#include <cmath>
#include <limits>

#include "inertia/ZORSiInertiaServices.h"
#include "visu/ZORRepPath.h"

namespace {
constexpr double kZero = 1e-100;           // below: stored as 0
constexpr double kMinArea = 1e-18;         // m², smallest valid area
constexpr double kMinVolume = 1e-27;       // m³, smallest valid volume; usable density
constexpr double kMinAxisComponent = 1e-9; // usable principal-axis column
// The box service works in millimetres; this factor and the next must stay inverse to each other.
constexpr double kMetresToMm = 1000.0;
constexpr double kMmToMetres = 0.001;
const char* const kDefaultMaterial = "DEFAULT_MATERIAL_LABEL";

// A null on either side leaves the target as it was, so a setter given a null box keeps the old
// box.
void CopyThree(const double* from, double* to) {
  if (!from || !to) return;
  for (int k = 0; k < 3; ++k)
    to[k] = from[k];
}

// True when no coefficient of the column (1 to 3) reaches the limit in absolute value. A NaN fails
// the comparison and so counts as below.
bool ColumnBelow(const ZORMath3x3Matrix& m, int column, double limit) {
  for (int i = 1; i <= 3; ++i)
    if (std::fabs(m.GetCoef(i, column)) >= limit) return false;
  return true;
}

// The matrix a derived-density setter stores: a copy of matrixAtG, divided by
// the density when asked and the density is usable.
ZORMath3x3Matrix MatrixPerDensity(const ZORMath3x3Matrix& matrixAtG, double density,
                                  int divideByDensity) {
  ZORMath3x3Matrix matrix = matrixAtG;
  // With a density of 2700, a coefficient of 5.4 becomes 0.002. The mixed marker -1.0 and a zero
  // density fail the test, and the matrix is then kept undivided.
  if (divideByDensity && density > kMinVolume) matrix = matrix / density;
  return matrix;
}

// The first steps of every composite setter: area, volume, density and mass
// stored, then G cleaned in place and stored.
void StoreScalarsAndCentre(ZORMeasureInertia& record, double area, double volume, double density,
                           double mass, ZORMathPoint& G) {
  record.SetArea(area);
  record.SetVolume(volume);
  record.SetDensity(density);
  record.SetMass(mass);
  record.SetInertiaCenter(G);
}
} // namespace

// ---------------------------------------------------------------------------
// Creation, copies

const ZORUnicodeString& ZORMeasureInertia::DefaultMaterialLabel() {
  // Built on first use, so a record constructed during static initialisation finds it ready.
  static const ZORUnicodeString label(kDefaultMaterial);
  return label;
}

// The label is set here because Init does not touch it, nor the product name.
ZORMeasureInertia::ZORMeasureInertia() : materialLabel_(DefaultMaterialLabel()) { Init(); }

ZORMeasureInertia::ZORMeasureInertia(ZORUnicodeString productName)
    : productName_(std::move(productName)), materialLabel_(DefaultMaterialLabel()) {
  Init();
}

ZORMeasureInertia::ZORMeasureInertia(ZORUnicodeString productName, double area, double volume,
                                     double density, double mass, ZORMathPoint& G,
                                     ZORMath3x3Matrix& matrixAtG, double* moments,
                                     const ZORMath3x3Matrix& principalAxes, const double* boxOrigin,
                                     const double* boxLength, ZORSiMeasureItemType itemType)
    : ZORMeasureInertia(std::move(productName)) {
  SetMeasureInertia(area, volume, density, mass, G, matrixAtG, moments, principalAxes, boxOrigin,
                    boxLength, itemType, 1, DefaultMaterialLabel());
}

// Copies through the setters, so the values are cleaned and validity is worked out again. The copy
// constructor below takes fields and flags exactly as they are. A null source gives a reset
// record.
ZORMeasureInertia::ZORMeasureInertia(const ZORMeasureInertia* source) {
  Init();
  if (source) DeepCopyFrom(*source);
}

ZORMeasureInertia::ZORMeasureInertia(const ZORMeasureInertia& other) { CopyFieldsFrom(other); }

ZORMeasureInertia& ZORMeasureInertia::operator=(const ZORMeasureInertia& other) {
  // Needed: on self-assignment the next line would delete the path before it could be copied.
  if (this == &other) return *this;
  repPath_.reset();
  CopyFieldsFrom(other);
  return *this;
}

ZORMeasureInertia::~ZORMeasureInertia() = default;

const ZORMeasureInertia* ZORMeasureInertia::GetMeasureInertiaOfList(int) const { return nullptr; }

// The caller owns the returned record.
ZORMeasureInertia* ZORMeasureInertia::Clone() const { return new ZORMeasureInertia(*this); }

// Plain copy without cleaning or validity check. A field added to the class must be added here,
// and considered in Init and DeepCopyFrom too.
void ZORMeasureInertia::CopyFieldsFrom(const ZORMeasureInertia& other) {
  area_ = other.area_;
  volume_ = other.volume_;
  density_ = other.density_;
  mass_ = other.mass_;
  center_ = other.center_;
  matrix_ = other.matrix_;
  absoluteMatrix_ = other.absoluteMatrix_;
  showsOtherFrame_ = other.showsOtherFrame_;
  CopyThree(other.moments_, moments_);
  axes_ = other.axes_;
  matrixO_ = other.matrixO_;
  matrixP_ = other.matrixP_;
  matrixAS_ = other.matrixAS_;
  CopyThree(other.boxOrigin_, boxOrigin_);
  CopyThree(other.boxLength_, boxLength_);
  productName_ = other.productName_;
  granularityMode_ = other.granularityMode_;
  materialLabel_ = other.materialLabel_;
  isMeasureValid_ = other.isMeasureValid_;
  isAxesValid_ = other.isAxesValid_;
  itemType_ = other.itemType_;
  isDefaultDensity_ = other.isDefaultDensity_;
  isEquivalent_ = other.isEquivalent_;
  // The path is owned, so each record gets its own duplicate; sharing the pointer would delete it
  // twice.
  repPath_.reset(other.repPath_ ? new ZORRepPath(*other.repPath_) : nullptr);
}

// The record is reset when this runs.
void ZORMeasureInertia::DeepCopyFrom(const ZORMeasureInertia& source) {
  SetArea(source.area_);
  SetVolume(source.volume_);
  SetMass(source.mass_);
  SetDensity(source.density_);
  // Local copies are used for centre, moments and matrices because the setters clean their
  // argument in place and the source is const.
  ZORMathPoint G = source.center_;
  SetInertiaCenter(G);
  double moments[3] = {source.moments_[0], source.moments_[1], source.moments_[2]};
  SetPrincipalMoments(moments);
  ZORMath3x3Matrix matrix = source.matrix_;
  // A matrix shown in another frame needs its absolute counterpart and its flag restored with it;
  // SetInertiaMatrix alone would clear the flag.
  if (source.showsOtherFrame_)
    ShowInertiaMatrixInFrame(matrix, source.absoluteMatrix_);
  else
    SetInertiaMatrix(matrix);
  axes_ = source.axes_;
  CopyThree(source.boxOrigin_, boxOrigin_);
  CopyThree(source.boxLength_, boxLength_);
  itemType_ = source.itemType_;
  materialLabel_ = source.materialLabel_;
  isDefaultDensity_ = source.isDefaultDensity_;

  // Needs the item type, size, axes and matrix set above. It may reset the record, so the fields
  // assigned after it survive for a source that is too small, while the default-density flag
  // copied above returns to 1.
  ComputeMeasureValid();

  productName_ = source.productName_;
  ZORMath3x3Matrix O = source.matrixO_, P = source.matrixP_, AS = source.matrixAS_;
  SetInertiaMatrixO(O);
  SetInertiaMatrixP(P);
  SetInertiaMatrixAS(AS);
  repPath_.reset(source.repPath_ ? new ZORRepPath(*source.repPath_) : nullptr);
  isEquivalent_ = source.isEquivalent_;
}

// ---------------------------------------------------------------------------
// Getters, single-field setters

void ZORMeasureInertia::GetMoment(double moments[3]) const { CopyThree(moments_, moments); }
void ZORMeasureInertia::GetBoundingBoxOrigin(double origin[3]) const {
  CopyThree(boxOrigin_, origin);
}
void ZORMeasureInertia::GetBoundingBoxLength(double length[3]) const {
  CopyThree(boxLength_, length);
}

// For example -3e-120 becomes 0.0, while -1e-50 is kept. A NaN passes through unchanged.
double ZORMeasureInertia::CleanValue(double x) { return std::fabs(x) < kZero ? 0.0 : x; }

void ZORMeasureInertia::ValidInertiaMatrix(ZORMath3x3Matrix& matrix) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      matrix.SetCoef(i, j, CleanValue(matrix.GetCoef(i, j)));
}

// Negative sizes are stored as 0: -0.5 gives 0.0, which ComputeMeasureValid then treats as too
// small for a surface. Volume and mass are clamped the same way.
void ZORMeasureInertia::SetArea(double area) {
  area_ = CleanValue(area);
  if (area_ < 0.0) area_ = 0.0;
}

void ZORMeasureInertia::SetVolume(double volume) {
  volume_ = CleanValue(volume);
  if (volume_ < 0.0) volume_ = 0.0;
}

void ZORMeasureInertia::SetMass(double mass) {
  mass_ = CleanValue(mass);
  if (mass_ < 0.0) mass_ = 0.0;
}

// Not clamped like the mass, because the marker -1.0 for mixed densities must survive.
void ZORMeasureInertia::SetDensity(double density) { density_ = CleanValue(density); }

// Also changes the caller's point, whose tiny coordinates become 0.
void ZORMeasureInertia::SetInertiaCenter(ZORMathPoint& G) {
  G.SetCoord(CleanValue(G.GetX()), CleanValue(G.GetY()), CleanValue(G.GetZ()));
  center_ = G;
}

// Cleans the caller's matrix too. Clearing the flag means the matrix now stands in the record's
// own absolute axes, and absoluteMatrix_ is no longer kept up to date.
void ZORMeasureInertia::SetInertiaMatrix(ZORMath3x3Matrix& matrix) {
  ValidInertiaMatrix(matrix);
  matrix_ = matrix;
  showsOtherFrame_ = 0;
}

void ZORMeasureInertia::ShowInertiaMatrixInFrame(ZORMath3x3Matrix& shown,
                                                 const ZORMath3x3Matrix& absolute) {
  // Copied first: if absolute refers to this record's own matrix_, the next store would overwrite
  // it.
  ZORMath3x3Matrix kept = absolute;
  ValidInertiaMatrix(kept);
  SetInertiaMatrix(shown);
  absoluteMatrix_ = kept;
  // Set last, because SetInertiaMatrix has just cleared it.
  showsOtherFrame_ = 1;
}

// This matrix and the P and AS ones below are independent of matrix_: UpdatePosition does not move
// them, so they must be set again after a move.
void ZORMeasureInertia::SetInertiaMatrixO(ZORMath3x3Matrix& matrix) {
  ValidInertiaMatrix(matrix);
  matrixO_ = matrix;
}

void ZORMeasureInertia::SetInertiaMatrixP(ZORMath3x3Matrix& matrix) {
  ValidInertiaMatrix(matrix);
  matrixP_ = matrix;
}

void ZORMeasureInertia::SetInertiaMatrixAS(ZORMath3x3Matrix& matrix) {
  ValidInertiaMatrix(matrix);
  matrixAS_ = matrix;
}

// Writes the cleaned values back into the caller's array. A null array leaves the stored moments
// unchanged.
void ZORMeasureInertia::SetPrincipalMoments(double moments[3]) {
  if (!moments) return;
  for (int k = 0; k < 3; ++k) {
    moments[k] = CleanValue(moments[k]);
    moments_[k] = moments[k];
  }
}

// Stored without cleaning, and isAxesValid_ is not refreshed until ComputeMeasureValid runs.
void ZORMeasureInertia::SetPrincipalAxes(const ZORMath3x3Matrix& axes) { axes_ = axes; }

void ZORMeasureInertia::SetBoundingBoxOrigin(const double origin[3]) {
  CopyThree(origin, boxOrigin_);
}

void ZORMeasureInertia::SetBoundingBoxLength(const double length[3]) {
  CopyThree(length, boxLength_);
}

void ZORMeasureInertia::SetDefaultDensity(double isDefault) {
  // Truncation towards zero, kept inside the int range (and 0 for NaN).
  const double t = std::trunc(isDefault);
  // Only NaN differs from itself. It and the range limits are handled before the cast, since
  // converting an out-of-range double to int is undefined. Examples: 1.9 gives 1, -0.7 gives 0,
  // 3e9 gives the largest int.
  if (!(t == t)) {
    isDefaultDensity_ = 0;
  } else if (t >= static_cast<double>(std::numeric_limits<int>::max())) {
    isDefaultDensity_ = std::numeric_limits<int>::max();
  } else if (t <= static_cast<double>(std::numeric_limits<int>::min())) {
    isDefaultDensity_ = std::numeric_limits<int>::min();
  } else {
    isDefaultDensity_ = static_cast<int>(t);
  }
}

// Takes ownership of path and deletes the one held before.
void ZORMeasureInertia::SetRepPath(ZORRepPath* path) {
  // Without this test, resetting to the same pointer would delete the path and keep a dangling
  // pointer to it.
  if (path == repPath_.get()) return;
  repPath_.reset(path);
}

// ---------------------------------------------------------------------------
// Composite setters

// The density of a result from its mass and size. The marker -1.0 (mixed
// densities) is kept whatever the values; any other marker has no effect.
double ZORMeasureInertia::DeriveDensity(ZORSiMeasureItemType itemType, double area, double volume,
                                        double mass, double densityMarker) {
  if (densityMarker == -1.0) return -1.0;
  // For a surface the result is a mass per area: 3.9 kg on 0.5 m² gives 7.8 kg/m².
  if (itemType == ItemSurface) return area > kMinArea ? mass / area : 0.0;
  if (itemType == ItemVolume) return volume > kMinVolume ? mass / volume : 0.0;
  // Other item types, ItemPlanar included, get no density.
  return 0.0;
}

void ZORMeasureInertia::SetMeasureInertia(double area, double volume, double mass, ZORMathPoint& G,
                                          const ZORMath3x3Matrix& matrixAtG, double* moments,
                                          const ZORMath3x3Matrix& principalAxes,
                                          ZORSiMeasureItemType itemType, int isEquivalent,
                                          int divideByDensity,
                                          const ZORMathTransformation* position,
                                          double densityMarker) {
  const double density = DeriveDensity(itemType, area, volume, mass, densityMarker);
  // Works on a copy, so the caller's matrix stays unscaled and uncleaned.
  ZORMath3x3Matrix matrix = MatrixPerDensity(matrixAtG, density, divideByDensity);
  StoreScalarsAndCentre(*this, area, volume, density, mass, G);
  SetInertiaMatrix(matrix);
  SetPrincipalMoments(moments);
  axes_ = principalAxes;
  isEquivalent_ = isEquivalent;
  // Must follow the storing of centre and matrix, since it moves the stored ones. The axes are not
  // turned by it and stay as the caller gave them.
  if (position) UpdatePosition(*position);
  itemType_ = itemType;
  // Reads the item type set just above; with the old type it would test the wrong size.
  ComputeMeasureValid();
}

// Unlike the setter above, this one works out the principal moments and axes itself from the
// stored matrix.
void ZORMeasureInertia::SetMeasureInertiaAndUpdate(
    double area, double volume, double mass, ZORMathPoint& G, const ZORMath3x3Matrix& matrixAtG,
    ZORSiMeasureItemType itemType, int isEquivalent, int divideByDensity,
    const ZORMathTransformation* position, double densityMarker) {
  const double density = DeriveDensity(itemType, area, volume, mass, densityMarker);
  ZORMath3x3Matrix matrix = MatrixPerDensity(matrixAtG, density, divideByDensity);
  StoreScalarsAndCentre(*this, area, volume, density, mass, G);
  ValidInertiaMatrix(matrix);
  isEquivalent_ = isEquivalent;
  matrix_ = matrix;
  showsOtherFrame_ = 0;
  if (position) UpdatePosition(*position);
  // The principal frame of the matrix as stored, that is after the move, so
  // that the axes are in the same absolute axes as G.
  double moments[3] = {0.0, 0.0, 0.0};
  ZORMath3x3Matrix axes;
  // The return value is not needed: on failure the moments are zero and the axes a default matrix,
  // and these are stored.
  ComputeMomentAndMainAxis(&matrix_, moments, &axes);
  SetPrincipalMoments(moments);
  axes_ = axes;
  itemType_ = itemType;
  ComputeMeasureValid();
}

// Here the density is taken as given, not derived, and the caller's G, matrix and moments are
// cleaned in place.
void ZORMeasureInertia::SetMeasureInertia(double area, double volume, double density, double mass,
                                          ZORMathPoint& G, ZORMath3x3Matrix& matrixAtG,
                                          double* moments, const ZORMath3x3Matrix& principalAxes,
                                          const double* boxOrigin, const double* boxLength,
                                          ZORSiMeasureItemType itemType, int isDefaultDensity,
                                          ZORUnicodeString materialLabel) {
  StoreScalarsAndCentre(*this, area, volume, density, mass, G);
  SetInertiaMatrix(matrixAtG);
  SetPrincipalMoments(moments);
  axes_ = principalAxes;
  SetBoundingBoxOrigin(boxOrigin);
  SetBoundingBoxLength(boxLength);
  itemType_ = itemType;
  materialLabel_ = std::move(materialLabel);
  isDefaultDensity_ = isDefaultDensity;
  // When this resets the record, the material label stays, as Init does not touch it; the
  // default-density flag goes back to 1.
  ComputeMeasureValid();
}

// Short form: moments, axes, box and label keep what the record held before, and the axes check
// uses those older axes.
void ZORMeasureInertia::SetMeasureInertia(double area, double volume, double density, double mass,
                                          ZORMathPoint& G, ZORMath3x3Matrix& matrixAtG,
                                          ZORSiMeasureItemType itemType) {
  StoreScalarsAndCentre(*this, area, volume, density, mass, G);
  SetInertiaMatrix(matrixAtG);
  itemType_ = itemType;
  ComputeMeasureValid();
}

void ZORMeasureInertia::SetMeasureInertia(const ZORMeasureInertia* source) {
  // Init would wipe the source before it was read.
  if (source == this) return;
  Init();
  if (source) DeepCopyFrom(*source);
}

// ---------------------------------------------------------------------------
// Computations

void ZORMeasureInertia::ComputeMeasureValid() {
  switch (itemType_) {
  case ItemSurface:
  case ItemPlanar:
    if (area_ < kMinArea) {
      // Resets everything, the item type included, so a measure that is too small ends as ItemNone
      // with no values left.
      Init();
    } else {
      isMeasureValid_ = 1;
    }
    break;
  case ItemVolume:
    if (volume_ < kMinVolume) {
      Init();
    } else {
      isMeasureValid_ = 1;
    }
    break;
  default:
    // Types without a size test keep their values but are not valid.
    isMeasureValid_ = 0;
    break;
  }
  // Assumed valid, then refused by one bad column: an axis with all components under 1e-9, or a
  // matrix column with all terms under 1e-27. This also runs after a reset, on the default
  // matrices.
  isAxesValid_ = 1;
  for (int k = 1; k <= 3; ++k)
    if (ColumnBelow(axes_, k, kMinAxisComponent) || ColumnBelow(matrix_, k, kMinVolume))
      isAxesValid_ = 0;
}

// Uses the matrix as stored, so the axes are in the shown frame when the matrix is shown in
// another one. The record itself is not changed.
int ZORMeasureInertia::ComputeMomentAndMainAxis(double moments[3], ZORMath3x3Matrix* axes) const {
  return ComputeMomentAndMainAxis(&matrix_, moments, axes);
}

int ZORMeasureInertia::ComputeInertiaMomentToAxes(const ZORMathLine* line, double& moment,
                                                  int byMass) const {
  // Both flags come from ComputeMeasureValid. The caller's moment is left untouched on this
  // return.
  if (!line || !isMeasureValid_ || !isAxesValid_) return 0;
  double weight = 0.0;
  if (byMass) {
    // The weight is the mass when asked for, otherwise the area or volume that fits the item type;
    // with other types it stays 0.
    weight = mass_;
  } else if (itemType_ == ItemSurface || itemType_ == ItemPlanar) {
    weight = area_;
  } else if (itemType_ == ItemVolume) {
    weight = volume_;
  }
  return ZORSiInertiaMomentAtAxes(center_, moments_, axes_.GetColumn(1), axes_.GetColumn(2),
                                  axes_.GetColumn(3), weight, *line, moment);
}

int ZORMeasureInertia::ComputeInertiaBoundingBox(int itemType, ZORRepPath* path, double origin[3],
                                                 double length[3]) const {
  if (!path) return 0;
  return ComputeInertiaBoundingBox(&center_, &axes_, itemType, path, origin, length);
}

// The translation of T must be in metres like the centre. Moments, axes_, box and the O, P and AS
// matrices are left as they are.
void ZORMeasureInertia::UpdatePosition(const ZORMathTransformation& T) {
  center_ = T * center_;
  const ZORMath3x3Matrix R = T.GetMatrix();
  // The matrix is taken at G and G moves along, so only the rotation acts on it. A quarter turn
  // about z changes diag(1, 2, 3) into diag(2, 1, 3).
  matrix_ = R * matrix_ * R.Transpose();
  if (showsOtherFrame_) absoluteMatrix_ = R * absoluteMatrix_ * R.Transpose();
}

// Product name, material label and granularity mode are kept. The owned path is deleted.
void ZORMeasureInertia::Init() {
  area_ = volume_ = mass_ = 0.0;
  // Goes with isDefaultDensity_ = 1 below: a reset record carries the default density, not 0.
  density_ = 1000.0;
  center_ = ZORMathPoint();
  matrix_ = matrixO_ = matrixP_ = matrixAS_ = axes_ = absoluteMatrix_ = ZORMath3x3Matrix();
  showsOtherFrame_ = 0;
  for (int k = 0; k < 3; ++k)
    moments_[k] = boxOrigin_[k] = boxLength_[k] = 0.0;
  isMeasureValid_ = isAxesValid_ = 0;
  itemType_ = ItemNone;
  isDefaultDensity_ = 1;
  isEquivalent_ = 0;
  repPath_.reset();
}

int ZORMeasureInertia::BoxIncludeHiddenFlag() {
  // Follows the measure-only-shown-elements option of the path utilities.
  return ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Static inertia arithmetic

int ZORMeasureInertia::ComputeInertiaMatrixtoPointP(const ZORMath3x3Matrix& matrixAtG,
                                                    const ZORMathPoint& G, double mass,
                                                    const ZORMathPoint& P, ZORMath3x3Matrix& out) {
  // By the parallel-axis theorem the matrix grows away from G: 2 kg at 3 m along x adds 18 kg·m²
  // to yy and zz. The mass is negated for this direction; ComputeInertiaMatrixtoPointG passes it
  // unchanged for the way back.
  ZORSiTransformInertia(matrixAtG, G - P, -mass, out);
  return 1;
}

int ZORMeasureInertia::ComputeInertiaMatrixtoPointG(const ZORMath3x3Matrix& matrixAtPoint,
                                                    const ZORMathPoint& offset, double mass,
                                                    ZORMath3x3Matrix& out) {
  // Takes the offset between the point and G directly, not the position of G.
  ZORSiTransformInertia(matrixAtPoint, ZORMathVector(offset), mass, out);
  return 1;
}

int ZORMeasureInertia::ComputeInertiaMatrixtoAxisSystemAS(const ZORMath3x3Matrix& matrixAtG,
                                                          const ZORMathPoint& G, double mass,
                                                          const ZORMathPoint& origin,
                                                          const ZORMath3x3Matrix& R,
                                                          ZORMath3x3Matrix& out) {
  ZORMath3x3Matrix atOrigin;
  // Transport comes before rotation because G - origin is expressed in the original axes.
  ZORSiTransformInertia(matrixAtG, G - origin, -mass, atOrigin);
  // Expresses the matrix in the axes held by the columns of R. This is the reverse of the product
  // in UpdatePosition, which turns the object itself.
  out = R.Transpose() * atOrigin * R;
  return 1;
}

int ZORMeasureInertia::TransformInertiaMatrix(const ZORMath3x3Matrix& M, const ZORMath3x3Matrix& R,
                                              ZORMath3x3Matrix& out) {
  // Changes the axes only; the matrix stays about the same point.
  out = R.Transpose() * M * R;
  return 1;
}

int ZORMeasureInertia::ComputeMomentAndMainAxis(const ZORMath3x3Matrix* matrix, double moments[3],
                                                ZORMath3x3Matrix* axes) {
  if (!matrix || !moments || !axes) {
    // The outputs that exist are still given defined values, so a caller that ignores the result
    // reads no leftovers.
    if (moments) moments[0] = moments[1] = moments[2] = 0.0;
    if (axes) *axes = ZORMath3x3Matrix();
    return 0;
  }
  ZORMathVector v1, v2, v3;
  if (ZORSiMainInertia(*matrix, moments, v1, v2, v3) != 1) {
    // Overwrites whatever the failed service may have written.
    moments[0] = moments[1] = moments[2] = 0.0;
    *axes = ZORMath3x3Matrix();
    return 0;
  }
  *axes = ZORMath3x3Matrix(v1, v2, v3);
  return 1;
}

int ZORMeasureInertia::ComputeRadiusMoment(double moment, double mass, double& radius) {
  radius = 0.0;
  // Written as a negation so that a NaN mass is refused too. The radius is then 0.
  if (!(mass > kMinVolume)) return 0;
  // A slightly negative moment is numerical noise: it counts as 0.
  radius = moment > 0.0 ? std::sqrt(moment / mass) : 0.0;
  return 1;
}

// Origin and length are written in metres. With a null argument they are left untouched; when no
// box is found they are set to 0.
int ZORMeasureInertia::ComputeInertiaBoundingBox(const ZORMathPoint* G,
                                                 const ZORMath3x3Matrix* axes, int itemType,
                                                 ZORRepPath* path, double origin[3],
                                                 double length[3]) {
  if (!G || !axes || !path || !origin || !length) return 0;
  // A centre at 0.25 m is passed as 250 mm.
  const ZORMathPoint Gmm = *G * kMetresToMm;
  // Filled by the service but not used here.
  double work1[3], work2[3], work3[3];
  const int found = ZORSiFindInertialBoundingBox(path, Gmm, axes->GetColumn(1), axes->GetColumn(2),
                                                 axes->GetColumn(3), origin, work1, work2, work3,
                                                 length, itemType, BoxIncludeHiddenFlag());
  if (!found) {
    for (int k = 0; k < 3; ++k)
      origin[k] = length[k] = 0.0;
    return 0;
  }
  for (int k = 0; k < 3; ++k) {
    // Back to the record's unit: 250 mm becomes 0.25 m.
    origin[k] *= kMmToMetres;
    length[k] *= kMmToMetres;
  }
  return 1;
}
