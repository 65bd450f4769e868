// Sums over the entries of an inertia assembly: the total and the matrices at
// the origin, at a point and in an axis system.
#include <algorithm>
#include <cmath>

#include "ZORMeasureInertiaAssembly.h"
#include "inertia/ZORSiInertiaServices.h"
#include "math/ZORdoubleMax.h"
#include "visu/ZORRepPath.h"

namespace {
constexpr double kMinWeight = 1e-27; // kg or m²: a usable total weight; m³: a usable volume
constexpr double kMinArea = 1e-18;   // m²
constexpr double kMetresToMm = 1000.0;
constexpr double kMmToMetres = 0.001;

bool IsAreaType(ZORSiMeasureItemType t) { return t == ItemSurface || t == ItemPlanar; }
} // namespace

// One filter for the sums: the entry must hold a sub-result, be valid and match t. With ItemNone
// the match is against the stored highest item type, so ComputeHighestDimension must have run
// since the list last changed.
ZORMeasureInertia* ZORMeasureInertiaAssembly::CountedEntry(int index,
                                                           ZORSiMeasureItemType t) const {
  ZORMeasureInertia* item = Entry(index);
  if (!item || !item->IsMeasureValid() || !ValidItemType(item, t)) return nullptr;
  return item;
}

// The cast rests on IsAAssembly alone, so a class that answers non-zero there must derive from
// ZORMeasureInertiaAssembly.
ZORMeasureInertiaAssembly* ZORMeasureInertiaAssembly::CountedTotal(int index,
                                                                   ZORSiMeasureItemType t) const {
  ZORMeasureInertia* item = CountedEntry(index, t);
  return item && item->IsAAssembly() ? static_cast<ZORMeasureInertiaAssembly*>(item) : nullptr;
}

// The getter is passed as a member pointer, so area, volume and mass share one loop and one
// filter. Cleaning is applied to the finished sum and not to each term.
double ZORMeasureInertiaAssembly::SumOfCounted(double (ZORMeasureInertia::*value)() const,
                                               ZORSiMeasureItemType t) const {
  double sum = 0.0;
  for (int i = 0; i < nbOfSubComponent_; ++i)
    if (const ZORMeasureInertia* item = CountedEntry(i, t)) sum += (item->*value)();
  return CleanValue(sum);
}

ZORMath3x3Matrix ZORMeasureInertiaAssembly::SumOfMatricesAt(
    const ZORMathPoint& P, ZORSiMeasureItemType t,
    void (ZORMeasureInertia::*store)(ZORMath3x3Matrix&)) const {
  ZORMath3x3Matrix sum;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    ZORMeasureInertia* item = CountedEntry(i, t);
    if (!item) continue;
    ZORMath3x3Matrix atP;
    // The absolute matrix is used because the shown one may have been turned into a principal
    // frame by Compute2DInertia, and matrices in different frames must not be added.
    ComputeInertiaMatrixtoPointP(item->GetAbsoluteInertiaMatrix(), item->GetInertiaCenter(),
                                 item->GetMass(), P, atP);
    // Storing comes before adding because the setter may change atP in place; the sum then agrees
    // with what the entries hold.
    if (store) (item->*store)(atP);
    sum += atP;
  }
  return sum;
}

// ---------------------------------------------------------------------------
// Scalar sums, centre, matrices

double ZORMeasureInertiaAssembly::ComputeSumArea(ZORSiMeasureItemType t) const {
  return SumOfCounted(&ZORMeasureInertia::GetArea, t);
}

double ZORMeasureInertiaAssembly::ComputeSumVolume(ZORSiMeasureItemType t) const {
  return SumOfCounted(&ZORMeasureInertia::GetVolume, t);
}

double ZORMeasureInertiaAssembly::ComputeSumMass(ZORSiMeasureItemType t) const {
  return SumOfCounted(&ZORMeasureInertia::GetMass, t);
}

// Takes two passes for surface and planar types: the first sums the masses to choose the weight,
// the second builds the weighted centre. Two massless surfaces of 2 and 6 m² centred at x = 0 and
// x = 4 give 24 / 8 = 3. ItemNone is no area type here, so it weighs by mass.
void ZORMeasureInertiaAssembly::ComputeSumInertiaCenter(ZORMathPoint* center,
                                                        ZORSiMeasureItemType t) const {
  if (!center) return;
  // The centre of gravity is the mass-weighted centre; surface items without
  // a usable mass fall back on their area centroid.
  const bool byArea = IsAreaType(t) && !(ComputeSumMass(t) > kMinWeight);
  ZORMathPoint weighted;
  double totalWeight = 0.0;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    const ZORMeasureInertia* item = CountedEntry(i, t);
    if (!item) continue;
    const double weight = byArea ? item->GetArea() : item->GetMass();
    weighted += item->GetInertiaCenter() * weight;
    totalWeight += weight;
  }
  // A total weight too small to divide by would blow the coordinates up, so the weighted sum is
  // then left as it is.
  if (totalWeight > kMinWeight) weighted = weighted / totalWeight;
  center->SetCoord(CleanValue(weighted.GetX()), CleanValue(weighted.GetY()),
                   CleanValue(weighted.GetZ()));
}

void ZORMeasureInertiaAssembly::ComputeSumInertiaMatrix(ZORMath3x3Matrix* matrix, double mass,
                                                        const ZORMathPoint* center,
                                                        ZORSiMeasureItemType t) const {
  if (!matrix || !center) return;
  // Σ of the entries' matrices at the origin, then back to the total centre.
  const ZORMath3x3Matrix sum = SumOfMatricesAt(ZORMathPoint(), t, nullptr);
  // The mass and centre passed in must belong to the same entries as the sum, or the move back
  // takes off the wrong amount. Two point masses of 1 kg at x = 0 and x = 2 give 4 kg·m² about y
  // at the origin; with 2 kg at x = 1 this becomes 4 - 2 = 2.
  ComputeInertiaMatrixtoPointG(sum, *center, mass, *matrix);
  ValidInertiaMatrix(*matrix);
}

void ZORMeasureInertiaAssembly::ComputeSumInertiaMatrixO(ZORMath3x3Matrix* matrix,
                                                         ZORSiMeasureItemType t) const {
  if (!matrix) return;
  ZORMath3x3Matrix sum;
  // Adds the origin matrices that the entries already store and does not derive them again, so
  // they must be up to date. SetInertiaAllMatrixO is the method that recomputes them.
  for (int i = 0; i < nbOfSubComponent_; ++i)
    if (const ZORMeasureInertia* item = CountedEntry(i, t)) sum += item->GetInertiaMatrixO();
  ValidInertiaMatrix(sum);
  *matrix = sum;
}

void ZORMeasureInertiaAssembly::ComputeSumInertiaMatrixP(const ZORMathPoint* P,
                                                         ZORMath3x3Matrix* matrix,
                                                         ZORSiMeasureItemType t) const {
  if (!P || !matrix) return;
  // A null store leaves the entries untouched; SetInertiaAllMatrixP does the same sum but writes
  // each matrix into its entry.
  ZORMath3x3Matrix sum = SumOfMatricesAt(*P, t, nullptr);
  ValidInertiaMatrix(sum);
  *matrix = sum;
}

// Matrices at a common point or in a common axis system add directly.
int ZORMeasureInertiaAssembly::SetInertiaAllMatrixO(ZORSiMeasureItemType t) {
  // The default point is the origin. Only the direct entries are written here; there is no descent
  // into nested totals.
  ZORMath3x3Matrix sum = SumOfMatricesAt(ZORMathPoint(), t, &ZORMeasureInertia::SetInertiaMatrixO);
  ValidInertiaMatrix(sum);
  ZORMeasureInertia::SetInertiaMatrixO(sum);
  return 1;
}

int ZORMeasureInertiaAssembly::SetInertiaAllMatrixP(const ZORMathPoint* P, double,
                                                    ZORSiMeasureItemType t) {
  if (!P) return 0;
  // The sub-results of an entry that is a total of its own get theirs too,
  // as every row of the report shows them; the entry's own is set below.
  for (int i = 0; i < nbOfSubComponent_; ++i)
    if (ZORMeasureInertiaAssembly* nested = CountedTotal(i, t))
      nested->SetInertiaAllMatrixP(P, 0.0, t);
  ZORMath3x3Matrix sum = SumOfMatricesAt(*P, t, &ZORMeasureInertia::SetInertiaMatrixP);
  ValidInertiaMatrix(sum);
  ZORMeasureInertia::SetInertiaMatrixP(sum);
  return 1;
}

int ZORMeasureInertiaAssembly::SetInertiaAllMatrixAS(const ZORMathAxis* axisSystem, double,
                                                     ZORSiMeasureItemType t) {
  if (!axisSystem) return 0;
  // Nested totals pass the request down to their own sub-results first. The loop below then
  // replaces the matrix this leaves in the nested total with one derived from its own mass, centre
  // and absolute matrix.
  for (int i = 0; i < nbOfSubComponent_; ++i)
    if (ZORMeasureInertiaAssembly* nested = CountedTotal(i, t))
      nested->SetInertiaAllMatrixAS(axisSystem, 0.0, t);
  const ZORMath3x3Matrix R(axisSystem->GetFirstDirection(), axisSystem->GetSecondDirection(),
                           axisSystem->GetThirdDirection());
  const ZORMathPoint& origin = axisSystem->GetOrigin();
  // SumOfMatricesAt cannot serve here because it only moves matrices and does not turn them. Since
  // the entries all go through the same origin and R, the results share one frame and can be
  // added.
  ZORMath3x3Matrix sum;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    ZORMeasureInertia* item = CountedEntry(i, t);
    if (!item) continue;
    ZORMath3x3Matrix inAS;
    ComputeInertiaMatrixtoAxisSystemAS(item->GetAbsoluteInertiaMatrix(), item->GetInertiaCenter(),
                                       item->GetMass(), origin, R, inAS);
    item->SetInertiaMatrixAS(inAS);
    sum += inAS;
  }
  ValidInertiaMatrix(sum);
  ZORMeasureInertia::SetInertiaMatrixAS(sum);
  return 1;
}

// ---------------------------------------------------------------------------
// Bounding box, density

int ZORMeasureInertiaAssembly::ComputeSumInertiaBoundingBox(const ZORMathPoint* center,
                                                            const ZORMath3x3Matrix* axes,
                                                            ZORSiMeasureItemType t,
                                                            double origin[3], double lengths[3]) {
  // These refusals come before anything is written to the outputs.
  if (!center || !axes || !origin || !lengths) return 0;
  if (!IsAreaType(t) && t != ItemVolume) return 0;
  // Surface and planar entries ask the box search for two dimensions, volume entries for three.
  const int dimension = t == ItemVolume ? 3 : 2;
  const ZORMathVector e[3] = {axes->GetColumn(1), axes->GetColumn(2), axes->GetColumn(3)};
  // The box search works in millimetres while centres are kept in metres: 0.25 m goes in as 250,
  // and the results are scaled back by 0.001 at the end.
  const ZORMathPoint Gmm = *center * kMetresToMm;
  // T takes principal coordinates (mm, from G) to absolute ones.
  const ZORMathTransformation T(*axes, ZORMathVector(Gmm));
  ZORMathTransformation toPrincipal;
  if (ZOR_FAILED(T.Inverse(toPrincipal))) return 0;

  // Starting from the opposite extremes lets the first box found replace every bound.
  double lo[3] = {ZORdoubleMax, ZORdoubleMax, ZORdoubleMax};
  double hi[3] = {-ZORdoubleMax, -ZORdoubleMax, -ZORdoubleMax};
  bool found = false;
  const int includeHidden = BoxIncludeHiddenFlag();
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    const ZORMeasureInertia* item = CountedEntry(i, t);
    // An entry without a representation path has no geometry to measure, so it adds nothing to the
    // box.
    if (!item || !item->GetRepPath()) continue;
    double corner[3], work1[3], work2[3], work3[3], length[3];
    if (ZORSiFindInertialBoundingBox(item->GetRepPath(), Gmm, e[0], e[1], e[2], corner, work1,
                                     work2, work3, length, dimension, includeHidden) != 1)
      continue;
    const ZORMathPoint A(corner);
    // The search gives one corner and the lengths along the axes; B is the opposite corner. With A
    // at the smallest principal coordinates, A alone can lower the minimum and B alone can raise
    // the maximum.
    const ZORMathPoint B = A + e[0] * length[0] + e[1] * length[1] + e[2] * length[2];
    const ZORMathPoint a = toPrincipal * A;
    const ZORMathPoint b = toPrincipal * B;
    const double ac[3] = {a.GetX(), a.GetY(), a.GetZ()};
    const double bc[3] = {b.GetX(), b.GetY(), b.GetZ()};
    for (int k = 0; k < 3; ++k) {
      // Boxes are merged in principal coordinates, where their sides are parallel to the axes.
      // Boxes from (-10, -5, 0) to (10, 5, 0) and from (5, -8, 0) to (30, 2, 0) merge into (-10,
      // -8, 0) to (30, 5, 0), giving lengths of 0.04, 0.013 and 0 m.
      lo[k] = std::min(lo[k], ac[k]);
      hi[k] = std::max(hi[k], bc[k]);
    }
    found = true;
  }
  if (!found) {
    for (int k = 0; k < 3; ++k)
      origin[k] = lengths[k] = 0.0;
    return 0;
  }
  // The merged minimum is still relative to the centre and the principal axes, so T takes it back
  // to absolute coordinates before it is returned.
  const ZORMathPoint corner = T * ZORMathPoint(lo);
  const double cornerMm[3] = {corner.GetX(), corner.GetY(), corner.GetZ()};
  for (int k = 0; k < 3; ++k) {
    lengths[k] = std::fabs(hi[k] - lo[k]) * kMmToMetres;
    origin[k] = cornerMm[k] * kMmToMetres;
  }
  return 1;
}

// Compares against entry 0 and skips later entries that hold nothing. Densities of 7860.2 and
// 7860.9 count as the same, while 999.9 and 1000.0 do not.
int ZORMeasureInertiaAssembly::IsAllSameDensity() const {
  if (nbOfSubComponent_ < 2) return 1;
  const ZORMeasureInertia* first = GetMeasureInertiaOfList(0);
  if (!first) return 0;
  // Integer parts compared as doubles (no int conversion of a huge density).
  const double reference = std::trunc(first->GetDensity());
  for (int i = 1; i < nbOfSubComponent_; ++i) {
    const ZORMeasureInertia* item = GetMeasureInertiaOfList(i);
    if (item && std::trunc(item->GetDensity()) != reference) return 0;
  }
  return 1;
}

// Gives the total the density of entry 0, decimals included, when the entries agree, and -1.0 when
// they differ or entry 0 holds nothing. ChangeAllDensityInertia reads that -1.0 as "do not
// rescale" when this total is an entry of another assembly.
double ZORMeasureInertiaAssembly::DensityOfTotal() const {
  const ZORMeasureInertia* first = GetMeasureInertiaOfList(0);
  if (!first) return -1.0;
  if (nbOfSubComponent_ == 1 || (nbOfSubComponent_ > 1 && IsAllSameDensity()))
    return first->GetDensity();
  return -1.0;
}

// ---------------------------------------------------------------------------
// Drivers

void ZORMeasureInertiaAssembly::ComputeSumInertia3D(ZORRepPath*, int area, int volume, int mass,
                                                    int center, int matrix, int axes, int box) {
  // The steps feed each other: the matrix uses the mass and the centre, the axes use the matrix,
  // and the box uses the centre and the axes. A flag left off hands the next step the start value
  // set here, so a caller that wants a later part must also ask for those before it.
  double totalArea = 0.0, totalVolume = 0.0, totalMass = 0.0, density = -1.0;
  ZORMathPoint G;
  ZORMath3x3Matrix M, principalAxes;
  double moments[3] = {0.0, 0.0, 0.0};
  double boxOrigin[3] = {0.0, 0.0, 0.0}, boxLength[3] = {0.0, 0.0, 0.0};

  ComputeHighestDimension();
  ComputeIsAllEquivalent();
  if (area) {
    totalArea = ComputeSumArea(ItemVolume);
    totalVolume = 1.0;
  }
  if (volume) totalVolume = ComputeSumVolume(ItemVolume);
  if (mass) totalMass = ComputeSumMass(ItemVolume);
  if (center) ComputeSumInertiaCenter(&G, ItemVolume);

  if (totalVolume > kMinWeight) {
    if (matrix) ComputeSumInertiaMatrix(&M, totalMass, &G, ItemVolume);
    if (axes) ComputeMomentAndMainAxis(&M, moments, &principalAxes);
    if (box && !isSubEquivalent_)
      ComputeSumInertiaBoundingBox(&G, &principalAxes, ItemVolume, boxOrigin, boxLength);
    density = DensityOfTotal();
  } else {
    totalMass = totalVolume = 0.0;
    if (!area) totalArea = 0.0;
    G = ZORMathPoint();
    density = -1.0;
  }
  SetMeasureInertia(totalArea, totalVolume, density, totalMass, G, M, moments, principalAxes,
                    boxOrigin, boxLength, ItemVolume, 1, ZORMeasureInertia::DefaultMaterialLabel());
  // SetMeasureInertia does not take the matrix at the origin, so it is derived here, for the
  // entries and the total alike, whatever the flags.
  SetInertiaAllMatrixO(ItemVolume);
}

void ZORMeasureInertiaAssembly::ComputeSumInertia2D(ZORSiMeasureItemType t, ZORRepPath*, int area,
                                                    int mass, int center, int matrix, int axes,
                                                    int box) {
  double totalArea = 0.0, totalMass = 0.0, density = -1.0;
  ZORMathPoint G;
  ZORMath3x3Matrix M, principalAxes;
  double moments[3] = {0.0, 0.0, 0.0};
  double boxOrigin[3] = {0.0, 0.0, 0.0}, boxLength[3] = {0.0, 0.0, 0.0};

  ComputeHighestDimension();
  ComputeIsAllEquivalent();
  if (area) totalArea = ComputeSumArea(t);
  if (mass) totalMass = ComputeSumMass(t);
  if (center) ComputeSumInertiaCenter(&G, t);

  // The area decides whether the total is usable, so mass, centre, matrix and box survive only
  // when the area was asked for as well.
  if (totalArea > kMinArea) {
    if (matrix) ComputeSumInertiaMatrix(&M, totalMass, &G, t);
    if (axes) ComputeMomentAndMainAxis(&M, moments, &principalAxes);
    if (box && !isSubEquivalent_)
      ComputeSumInertiaBoundingBox(&G, &principalAxes, t, boxOrigin, boxLength);
    density = DensityOfTotal();
  } else {
    totalArea = totalMass = 0.0;
    G = ZORMathPoint();
    density = -1.0;
  }
  SetMeasureInertia(totalArea, 0.0, density, totalMass, G, M, moments, principalAxes, boxOrigin,
                    boxLength, t, 1, ZORMeasureInertia::DefaultMaterialLabel());
  SetInertiaAllMatrixO(t);
  // Must come after SetMeasureInertia, because the re-expression reads the principal axes and the
  // box back from the record just stored.
  if (IsAllSubComponentOfType(ItemPlanar)) Compute2DInertia();
}

// After this every matrix at G of the assembly (the sub-results' included) is
// shown in the total's principal frame; each record keeps its matrix in
// absolute axes, which every later sum, copy and re-expression starts from.
int ZORMeasureInertiaAssembly::Compute2DInertia() {
  // R is a copy of the total's axes, taken before the record is rewritten. They must have been
  // computed already, since the frame of every record below depends on them.
  const ZORMath3x3Matrix R = GetPrincipalAxes();
  if (!IsAllSubComponentOfType(ItemPlanar)) return 0;

  const ZORMathPoint origin;
  ZORMath3x3Matrix sum;
  double totalArea = 0.0, totalMass = 0.0;
  ZORMathPoint weighted;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    ZORMeasureInertia* item = Entry(i);
    if (!item || !item->IsMeasureValid()) continue;
    // Starting from the absolute matrix makes a repeated call harmless: a matrix already shown in
    // the frame is not turned a second time.
    const ZORMath3x3Matrix absolute = item->GetAbsoluteInertiaMatrix();
    ZORMath3x3Matrix atOrigin;
    ComputeInertiaMatrixtoPointP(absolute, item->GetInertiaCenter(), item->GetMass(), origin,
                                 atOrigin);
    sum += atOrigin;
    totalArea += item->GetArea();
    totalMass += item->GetMass();
    weighted += item->GetInertiaCenter() * item->GetMass();
    ZORMath3x3Matrix inFrame;
    TransformInertiaMatrix(absolute, R, inFrame);
    double itemMoments[3];
    ZORMath3x3Matrix unusedAxes;
    // The principal moments do not depend on the frame, so they can be taken from the turned
    // matrix. The axes found with them are relative to that frame and are dropped; the records
    // take R instead.
    ComputeMomentAndMainAxis(&inFrame, itemMoments, &unusedAxes);
    item->ShowInertiaMatrixInFrame(inFrame, absolute);
    item->SetPrincipalMoments(itemMoments);
    item->SetPrincipalAxes(R);
  }
  ZORMathPoint G = totalMass > kMinArea ? weighted / totalMass : weighted;
  ZORMath3x3Matrix atG, inFrame;
  // atG stays in absolute axes and is kept beside the turned matrix, because the record needs
  // both.
  ComputeInertiaMatrixtoPointG(sum, G, totalMass, atG);
  TransformInertiaMatrix(atG, R, inFrame);
  ValidInertiaMatrix(inFrame);
  double moments[3] = {0.0, 0.0, 0.0};
  if (totalArea > kMinArea) {
    ZORMath3x3Matrix unusedAxes;
    ComputeMomentAndMainAxis(&inFrame, moments, &unusedAxes);
  }
  double boxOrigin[3], boxLength[3];
  // The box is read back first so that it passes through SetMeasureInertia unchanged.
  GetBoundingBoxOrigin(boxOrigin);
  GetBoundingBoxLength(boxLength);
  SetMeasureInertia(totalArea, 0.0, 1.0, totalMass, G, inFrame, moments, R, boxOrigin, boxLength,
                    ItemPlanar, 1, ZORMeasureInertia::DefaultMaterialLabel());
  // SetMeasureInertia was given the turned matrix only; this call adds the absolute one that later
  // sums start from.
  ShowInertiaMatrixInFrame(inFrame, atG);
  return 1;
}

// ---------------------------------------------------------------------------
// Moment about a line

int ZORMeasureInertiaAssembly::InertiaMomentAtAxes(const ZORMathLine* line, double& moment,
                                                   int useMass) const {
  return InertiaMomentAtAxes(this, line, moment, useMass);
}

int ZORMeasureInertiaAssembly::InertiaMomentAtAxes(const ZORMeasureInertia* measure,
                                                   const ZORMathLine* line, double& moment,
                                                   int useMass) {
  // Works for a single sub-result as well as for a total. A null measure gives 0 with moment
  // untouched; a null line is left to ComputeInertiaMomentToAxes.
  if (!measure) return 0;
  return measure->ComputeInertiaMomentToAxes(line, moment, useMass);
}
