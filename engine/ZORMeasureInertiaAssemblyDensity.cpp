// Density change of an inertia assembly: the entries of the default material
// take a new density, and the total is rebuilt from the changed entries.
#include <cmath>

#include "ZORMeasureInertiaAssembly.h"

namespace {
constexpr double kMinArea = 1e-18;   // m²: a usable surface total (and its mass)
constexpr double kMinVolume = 1e-27; // m³: a usable volume total (and its mass)
} // namespace

// The one refusal returns before any entry or densityOut is written, so a result of 0 leaves the
// assembly as it was. After that, a single pass rescales the valid entries and gathers the sums
// from which the total is rebuilt.
int ZORMeasureInertiaAssembly::ChangeAllDensityInertia(double& densityOut, double newDensity,
                                                       const ZORMathPoint* point,
                                                       const ZORMathAxis* axisSystem) {
  ZORSiMeasureItemType type = ItemNone;
  // An assembly without entries passes this first test, so it is handled as a surface assembly.
  if (IsAllSubComponentOfType(ItemSurface))
    type = ItemSurface;
  else if (IsAllSubComponentOfType(ItemVolume))
    type = ItemVolume;
  else
    return 0;
  const bool surface = type == ItemSurface;
  const double threshold = surface ? kMinArea : kMinVolume;

  ZORMath3x3Matrix R;
  ZORMathPoint asOrigin;
  if (axisSystem) {
    R.SetMatrix(axisSystem->GetFirstDirection(), axisSystem->GetSecondDirection(),
                axisSystem->GetThirdDirection());
    asOrigin = axisSystem->GetOrigin();
  }

  const ZORMathPoint origin;
  double totalSize = 0.0, totalMass = 0.0;
  ZORMathPoint centreSum;
  ZORMath3x3Matrix sumAtOrigin, sumStored, sumAtPoint, sumInAS;
  bool sameDensity = true;
  bool anyProcessed = false;
  double referenceDensity = 0.0; // integer part of the first processed density
  double lastDensity = 0.0;

  for (int i = 0; i < nbOfSubComponent_; ++i) {
    ZORMeasureInertia* item = Entry(i);
    if (!item || !item->IsMeasureValid()) continue;

    const int isDefault = item->IsDefaultDensity();
    // Old values are read before the setters at the end of the pass, since the ratio needs the
    // density the entry had.
    const double oldDensity = item->GetDensity();
    const double size = surface ? item->GetArea() : item->GetVolume();
    double mass = item->GetMass();
    const ZORMathPoint G = item->GetInertiaCenter();
    ZORMath3x3Matrix M = item->GetInertiaMatrix();
    ZORMath3x3Matrix MO = item->GetInertiaMatrixO();
    double moments[3];
    item->GetMoment(moments);

    const double d = isDefault == 1 ? newDensity : oldDensity;
    // Integer parts compared as doubles: a huge typed density is no int.
    if (!anyProcessed)
      referenceDensity = std::trunc(d);
    else if (std::trunc(d) != referenceDensity)
      sameDensity = false;
    anyProcessed = true;

    // A density of -1.0 marks a total of mixed densities, which has no single value to scale from,
    // so its mass, matrices and moments stay. Otherwise, going from 1000 to 7860 kg/m³, an entry
    // of 0.002 m³ gets 15.72 kg and its matrices and moments are multiplied by 7.86.
    if (oldDensity != -1.0) {
      mass = size * d;
      // An entry of density 0 has no ratio: its matrices and moments stay.
      const double ratio = oldDensity != 0.0 ? d / oldDensity : 1.0;
      if (oldDensity != 0.0 && std::isfinite(ratio)) {
        for (double& m : moments)
          m *= ratio;
        M = M * ratio;
        MO = MO * ratio;
      }
    }

    ZORMath3x3Matrix Mo;
    // Matrices taken about different centres do not add, so each one is first moved to the origin,
    // using the new mass.
    ComputeInertiaMatrixtoPointP(M, G, mass, origin, Mo);
    sumAtOrigin += Mo;
    sumStored += MO;
    totalSize += size;
    totalMass += mass;
    centreSum += G * mass;

    ZORMath3x3Matrix Mp, Mas;
    if (point) {
      ComputeInertiaMatrixtoPointP(M, G, mass, *point, Mp);
      sumAtPoint += Mp;
    }
    if (axisSystem) {
      ComputeInertiaMatrixtoAxisSystemAS(M, G, mass, asOrigin, R, Mas);
      sumInAS += Mas;
    }

    item->SetDensity(d);
    item->SetMass(mass);
    item->SetInertiaMatrix(M);
    item->SetInertiaMatrixO(MO);
    if (point) item->SetInertiaMatrixP(Mp);
    if (axisSystem) item->SetInertiaMatrixAS(Mas);
    item->SetPrincipalMoments(moments);
    lastDensity = d;
  }

  ZORMathPoint centre = totalMass > threshold ? centreSum / totalMass : centreSum;
  ZORMath3x3Matrix totalMatrix;
  // The summed matrix goes back from the origin to the new centre, so centre and totalMass must be
  // final here.
  ComputeInertiaMatrixtoPointG(sumAtOrigin, centre, totalMass, totalMatrix);
  ValidInertiaMatrix(totalMatrix);
  ValidInertiaMatrix(sumStored);
  if (point) ValidInertiaMatrix(sumAtPoint);
  if (axisSystem) ValidInertiaMatrix(sumInAS);

  double moments[3] = {0.0, 0.0, 0.0};
  ZORMath3x3Matrix axes;
  double boxOrigin[3] = {0.0, 0.0, 0.0}, boxLength[3] = {0.0, 0.0, 0.0};
  if (totalSize > threshold) {
    // The axes must be known before the box, which is measured along them.
    ComputeMomentAndMainAxis(&totalMatrix, moments, &axes);
    ComputeSumInertiaBoundingBox(&centre, &axes, type, boxOrigin, boxLength);
  }

  // With entries of 7860.2 and 7860.9 the integer parts agree, and the total takes 7860.9, the
  // last one processed.
  const double totalDensity = sameDensity ? (anyProcessed ? lastDensity : 0.0) : -1.0;
  densityOut = totalDensity;

  // Density does not alter an area, so a volume assembly keeps the area of its present total, read
  // here before the record is overwritten.
  const double area = surface ? totalSize : GetArea();
  const double volume = surface ? 0.0 : totalSize;
  SetMeasureInertia(area, volume, totalDensity, totalMass, centre, totalMatrix, moments, axes,
                    boxOrigin, boxLength, type, 1, ZORMeasureInertia::DefaultMaterialLabel());
  ZORMeasureInertia::SetInertiaMatrixO(sumStored);
  if (point) ZORMeasureInertia::SetInertiaMatrixP(sumAtPoint);
  if (axisSystem) ZORMeasureInertia::SetInertiaMatrixAS(sumInAS);
  return 1;
}
