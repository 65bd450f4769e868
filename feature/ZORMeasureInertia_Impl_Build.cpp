// Build of an inertia measure: measures the stored selection again when the
// measured features or the reference axis system changed, writes every
// result back into the feature and updates its published parameters.
#include <vector>

#include "ZORMeasureInertia_Impl.h"
#include "ZORQelFeaturePaths.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureGeomPlacement.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelSixValues.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathAxis.h"
#include "measure/ZORIMeasurable.h"
#include "partdesign/ZORIMuiPartModelEventManagement.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORIRedrawEvent.h"

namespace {

// Same layout as AxisToCoords produces: three unit directions, then an origin at zero. A failed
// measurement stores this frame as its axis system.
constexpr double kCanonicalFrame[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// Direction k goes to out[3k] to out[3k + 2] and the origin to out[9] to out[11], with no change
// of unit. An axis parallel to the absolute one with its origin at (100, 0, 0) gives 1, 0, 0, 0,
// 1, 0, 0, 0, 1, 100, 0, 0.
void AxisToCoords(const ZORMathAxis& a, double out[12]) {
  const ZORMathVector* d[3] = {&a.GetFirstDirection(), &a.GetSecondDirection(),
                               &a.GetThirdDirection()};
  for (int k = 0; k < 3; ++k) {
    out[3 * k] = d[k]->GetX();
    out[3 * k + 1] = d[k]->GetY();
    out[3 * k + 2] = d[k]->GetZ();
  }
  out[9] = a.GetOrigin().GetX();
  out[10] = a.GetOrigin().GetY();
  out[11] = a.GetOrigin().GetZ();
}

// The measure's reference axis system as its measurable delivers it (mm), or
// the canonical frame when it has none that can be measured.
ZORMathAxis ReferenceAxis(ZORISiMeasureInertia* measure) {
  // Each early return below hands back this untouched default, so callers get a usable axis and no
  // error to handle.
  ZORMathAxis axis;
  ZORPathElement_var path(new ZORPathElement());
  // The handle keeps its own reference, so the one that came with new is dropped here; otherwise
  // the element would outlive the function.
  path->Release();
  if (ZOR_FAILED(measure->GetASystemPathElem(path))) return axis;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  // The leaf serves only to check that the path ends on an axis system. The axis itself is read
  // from the measurable obtained for the whole path, not from the leaf on its own.
  ZORIMeasurableAxisSystem_var onLeaf(leaf);
  if (!onLeaf) return axis;
  ZORIMeasurable_var measurable;
  if (ZOR_FAILED(ZORQelPathUtilsIn::GetMeasurableInContext(path, measurable)) || !measurable)
    return axis;
  ZORIMeasurableAxisSystem_var placed(measurable);
  if (!placed) return axis;
  // Read into a separate variable so that a failing GetAxis cannot leave a half-filled axis in the
  // result.
  ZORMathAxis read;
  if (ZOR_SUCCEEDED(placed->GetAxis(read))) axis = read;
  return axis;
}

// The first feature from the leaf of the measure's axis-system path upward,
// or null.
ZORISpecObject_var FeatureOnAxisPath(ZORISiMeasureInertia* measure) {
  ZORPathElement_var path(new ZORPathElement());
  path->Release();
  if (ZOR_FAILED(measure->GetASystemPathElem(path))) return nullptr;
  return ZORQelFeaturePaths::WatchedFeature(path);
}

// Before a measurement, when the settings ask for it, each part on the
// measured paths sends its pending model events.
void SendPartModelEvents(ZORPathElement** paths, int n) {
  ZORSettingRepository* settings =
      ZORSettingRepository::GetRepository("MeasureSettings", 0, 1, nullptr);
  if (!settings) return;
  // Which of the two settings governs the events depends on whether the automatic update option is
  // available; the other one is not looked at.
  const char* key = ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable() ? "CheckUpdateInertiaProd"
                                                                        : "CheckUpdatePart";
  int value = 0;
  // One value is asked for, so any other return than 1 counts as not set, and no event is sent.
  if (settings->ReadSetting(key, &value, 1) != 1 || value == 0) return;
  for (int i = 0; i < n; ++i) {
    ZORBaseUnknown* part = nullptr;
    // A path without a part is skipped and the loop goes on. Paths are not compared, so two paths
    // through the same part trigger it twice.
    if (ZOR_FAILED(ZORQelPathUtilsIn::IsPartInPathElement(paths[i], &part)) || !part) continue;
    ZORIMuiPartModelEventManagement_var events(part);
    if (!!events) events->SendPendingEvents();
  }
}

}  // namespace

ZORResult ZORMeasureInertia_Impl::Build() {
  ZORISiMeasureInertia_var self(GetImpl(0));
  ZORMeasUpdateState overall = ZORMeasUpToDate;
  ZORMeasUpdateState selection = ZORMeasUpToDate;
  ZORMeasUpdateState axisState = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(self, overall, selection, axisState, 1);
  // Only "not up to date" makes the selection recompute; a broken selection keeps its stored
  // results. A broken axis system does count as changed, because ReferenceAxis can then fall back
  // to the canonical frame.
  const int selectionChanged = selection == ZORMeasNotUpToDate ? 1 : 0;
  const int axisChanged = axisState == ZORMeasNotUpToDate || axisState == ZORMeasBroken ? 1 : 0;

  // The axis-system stamp is taken whenever the measure has an axis-system
  // feature: a recompute of the selection alone then keeps following later
  // changes of the axis system (unchanged, it equals the stored one).
  // Measures saved without an axis-system feature are followed through the
  // feature that their update state compares: the first one above the leaf
  // of the axis-system path.
  int axisStamp = 0;
  if (!!self) {
    ZORISpecObject_var axisFeature;
    if (ZOR_FAILED(ZORQelMeasFeatServices::GetSpecObjAxisSystem(self, axisFeature)) ||
        !axisFeature)
      axisFeature = FeatureOnAxisPath(self);
    if (!!axisFeature) axisStamp = axisFeature->GetUpdateStamp();
  }

  // Stays S_OK when nothing has changed, so a build with no work to do succeeds.
  ZORResult rc = S_OK;
  // A full recompute also redoes the matrix in the axis system, so a changed selection takes
  // priority. With both changed the call gets selectionChanged 1 and axisOnly 0; with the axis
  // system alone it gets 0 and 1.
  if (selectionChanged || axisChanged)
    rc = MeasureInertiaRecompute(selectionChanged, axisStamp,
                                 axisChanged && !selectionChanged ? 1 : 0);

  // Runs whatever the outcome, since a failed measurement has also rewritten the stored values.
  ZORIRedrawEvent_var redraw(GetImpl(0));
  if (!!redraw) redraw->Redraw();
  return rc;
}

// Build sets at most one of selectionChanged and axisOnly to 1. The first measures the geometry
// again; the second derives the axis-system matrix from stored values without measuring.
ZORResult ZORMeasureInertia_Impl::MeasureInertiaRecompute(int selectionChanged, int axisStamp,
                                                          int axisOnly) {
  ZORISiMeasureInertia_var self(GetImpl(0));
  if (!self) return E_FAIL;

  ZORListPtrZORPathElement list;
  // Leaves before any stamp or result is written, so an unreadable or empty selection keeps the
  // previous values.
  if (ZOR_FAILED(self->GetSelectionList(list)) || list.Size() == 0) {
    ZORQelPathUtilsIn::DeleteptrListPathElem(list);
    return E_FAIL;
  }
  const int n = list.Size();
  std::vector<ZORPathElement*> paths(n);
  // The list counts from 1 and the vector from 0: with two paths, list[1] and list[2] become
  // paths[0] and paths[1]. The vector only borrows the pointers, so it must not be used once the
  // list has been deleted.
  for (int i = 1; i <= n; ++i) paths[i - 1] = list[i];

  // The stamps of the measured features, stored before anything is computed.
  ZORQelMeasFeatServices::SetUpdateStampList(self, paths.data(), n);

  ZORMeasureInertiaAssembly assembly;
  int granularity = 0;
  GetGranularity(granularity);

  int nbEquiv = 0;
  int itemType = ItemNone;
  // An axis-only build leaves area, volume and density at zero. WriteAllResults does not store
  // them then, because full is 0.
  double area = 0, volume = 0, density = 0, mass = 0;
  double cofg[3] = {0, 0, 0}, matG[6] = {0}, moments[3] = {0, 0, 0}, axes[9] = {0};
  double boxO[3] = {0, 0, 0}, boxL[3] = {0, 0, 0}, matO[6] = {0}, matAS[6] = {0};
  double axisCoords[12];
  std::copy(std::begin(kCanonicalFrame), std::end(kCanonicalFrame), axisCoords);
  ZORMath3x3Matrix matrixG, matrixO, matrixAS, absoluteG;
  bool filled = false;

  // Several paths share one fixed product name, while the leaf name below is still taken from the
  // first path.
  ZORUnicodeString productName =
      n > 1 ? ZORUnicodeString("MultiSelection")
            : ZORQelPathUtilsIn::GetPathElementName(paths[0], 1);
  ZORUnicodeString leafName = ZORQelPathUtilsIn::GetLeafElementName(paths[0]);

  if (selectionChanged == 1) {
    int planar = 0, realDensity = 1;
    int storedType = ItemNone;
    // The previous type decides how to measure again: planar gives planar 1 and realDensity 0. Any
    // other type, or one that cannot be read, gives 0 and 1.
    if (ZOR_SUCCEEDED(GetItemType(storedType)) && storedType == ItemPlanar) {
      planar = 1;
      realDensity = 0;
    }
    SendPartModelEvents(paths.data(), n);
    int status = 0;
    ZORSiMeasureItemType driverType = ItemNone;
    ZORResult measured =
        n > 1 ? ComputeInertiaFromPaths(paths.data(), n, productName, &assembly, &status,
                                        &driverType, 1, granularity, 1, 1, 1, 1, 1, planar,
                                        realDensity)
              : ComputeInertiaFromPath(paths[0], &assembly, &status, &driverType, 1, granularity, 1,
                                       1, 1, 1, 1, planar, realDensity, 1);
    if (measured < 0) {
      // Overwrites the old results with zeros so that they cannot pass for the current geometry.
      // If the driver type is still ItemNone, the stored type survives and the next attempt
      // measures in the same mode.
      WriteAllResults(productName, leafName, paths[0], 0, driverType, 0, 0, 0, 0, cofg, matG,
                      moments, axes, boxO, boxL, matO, matAS, kCanonicalFrame, 1, axisStamp,
                      axisOnly);
      // The stamps were refreshed before the measurement: without this the
      // zeros just written would read as an up-to-date result.
      ZORISpecObject_var feature(GetImpl(0));
      ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
      ZORQelPathUtilsIn::DeleteptrListPathElem(list);
      return E_FAIL;
    }
    filled = true;
    nbEquiv = assembly.GetNbOfEquivalent();
    itemType = assembly.GetItemType();
    area = assembly.GetArea();
    volume = assembly.GetVolume();
    density = assembly.GetDensity();
    mass = assembly.GetMass();
    assembly.GetInertiaCenter().GetCoord(cofg);
    matrixG = assembly.GetInertiaMatrix();
    matrixO = assembly.GetInertiaMatrixO();
    assembly.GetBoundingBoxOrigin(boxO);
    assembly.GetBoundingBoxLength(boxL);
  } else if (axisOnly == 1) {
    // Mass, centre and the matrix at G are enough to express the inertia in another axis system.
    GetMass(mass);
    GetCoFG(cofg[0], cofg[1], cofg[2]);
    double stored[6] = {0, 0, 0, 0, 0, 0};
    GetInertiaMat(stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]);
    matrixG = ZORQelSixValues::ToMatrix(stored);
    // A separate copy, because matrixG must stay as stored: it is converted again below and passed
    // on to the parameters.
    absoluteG = matrixG;
    // A planar measure stores its matrix at G in its principal frame: the
    // matrix in the axis system starts from the same matrix in absolute axes.
    int storedType = ItemNone;
    if (ZOR_SUCCEEDED(GetItemType(storedType)) && storedType == ItemPlanar) {
      double e[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
      if (ZOR_SUCCEEDED(GetInertiaAxis(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]))) {
        const ZORMath3x3Matrix frame(ZORMathVector(e[0], e[1], e[2]),
                                     ZORMathVector(e[3], e[4], e[5]),
                                     ZORMathVector(e[6], e[7], e[8]));
        // Turns the matrix from the principal frame into absolute axes. With a1 = (0, 1, 0), a2 =
        // (-1, 0, 0), a3 = (0, 0, 1) and a stored diagonal of 1, 2, 3, the result has the diagonal
        // 2, 1, 3. If the axes cannot be read, the stored matrix is used as it is.
        absoluteG = frame * matrixG * frame.Transpose();
      }
    }
  }

  const ZORMathAxis axis = ReferenceAxis(self);
  // Taken before the scaling below, so the stored coordinates keep millimetres.
  AxisToCoords(axis, axisCoords);
  ZORMathAxis siAxis = axis;
  // The centre and the matrices are in metres, so the origin must be too: 250 mm becomes 0.25. The
  // directions are unit vectors and are not scaled.
  siAxis.SetOrigin(axis.GetOrigin() * 0.001);

  if (selectionChanged == 1) {
    assembly.SetInertiaAllMatrixAS(&siAxis, assembly.GetDensity(), ItemNone);
    matrixAS = assembly.GetInertiaMatrixAS();
  } else if (axisOnly == 1) {
    const ZORMath3x3Matrix R(siAxis.GetFirstDirection(), siAxis.GetSecondDirection(),
                             siAxis.GetThirdDirection());
    // Needs the matrix at G in absolute axes, with the centre and the new origin in the same unit.
    // The shift between those two points, weighted by the mass, and the rotation R give the matrix
    // in the axis system.
    ZORMeasureInertia::ComputeInertiaMatrixtoAxisSystemAS(
        absoluteG, ZORMathPoint(cofg[0], cofg[1], cofg[2]), mass, siAxis.GetOrigin(), R, matrixAS);
  }

  ZORQelSixValues::FromMatrix(matrixG, matG);
  ZORQelSixValues::FromMatrix(matrixO, matO);
  ZORQelSixValues::FromMatrix(matrixAS, matAS);
  // Moments and axes exist only after a measurement. In an axis-only build both arrays stay zero
  // and the stored ones are left alone.
  if (filled) {
    assembly.GetMoment(moments);
    const ZORMath3x3Matrix principal = assembly.GetPrincipalAxes();
    for (int k = 0; k < 3; ++k) {
      // GetColumn counts from 1: k = 1 reads column 2 into axes[3] to axes[5], which
      // SetInertiaAxis takes as a2x, a2y and a2z.
      const ZORMathVector column = principal.GetColumn(k + 1);
      axes[3 * k] = column.GetX();
      axes[3 * k + 1] = column.GetY();
      axes[3 * k + 2] = column.GetZ();
    }
  }

  // Geometry made from this measure in placed parts keeps to the parts'
  // current positions.
  if (filled) ZORQelMeasureGeomPlacement::Refresh(self, paths.data(), n);

  const ZORResult rc =
      n > 1 ? WriteAllResults(productName, leafName, paths.data(), n, nbEquiv, itemType, area,
                              volume, density, mass, cofg, matG, moments, axes, boxO, boxL, matO,
                              matAS, axisCoords, selectionChanged, axisStamp, axisOnly)
            : WriteAllResults(productName, leafName, paths[0], nbEquiv, itemType, area, volume,
                              density, mass, cofg, matG, moments, axes, boxO, boxL, matO, matAS,
                              axisCoords, selectionChanged, axisStamp, axisOnly);
  // Comes after the last use of paths, whose pointers belong to this list.
  ZORQelPathUtilsIn::DeleteptrListPathElem(list);
  return rc;
}

ZORResult ZORMeasureInertia_Impl::WriteAllResults(
    ZORUnicodeString& productName, ZORUnicodeString& leafName, ZORPathElement** paths, int count,
    int nbEquiv, int itemType, double area, double volume, double density, double mass,
    const double* cofg, const double* matG, const double* moments, const double* axes,
    const double* boxOrigin, const double* boxLength, const double* matO, const double* matAS,
    const double* axisSystem, int full, int axisStamp, int axisOnly) {
  (void)count;
  // A null array is passed on as a null path. The form below leaves its path parameter unnamed and
  // never reads it.
  return WriteAllResults(productName, leafName, paths ? paths[0] : nullptr, nbEquiv, itemType,
                         area, volume, density, mass, cofg, matG, moments, axes, boxOrigin,
                         boxLength, matO, matAS, axisSystem, full, axisStamp, axisOnly);
}

ZORResult ZORMeasureInertia_Impl::WriteAllResults(
    ZORUnicodeString& productName, ZORUnicodeString& leafName, ZORPathElement*, int nbEquiv,
    int itemType, double area, double volume, double density, double mass, const double* cofg,
    const double* matG, const double* moments, const double* axes, const double* boxOrigin,
    const double* boxLength, const double* matO, const double* matAS, const double* axisSystem,
    int full, int axisStamp, int axisOnly) {
  // Millimetre copies for the parameters alone. They are filled only in a full write, so otherwise
  // UpdateParameters sees zeros here.
  double cofgMm[3] = {0, 0, 0}, boxOMm[3] = {0, 0, 0}, boxLMm[3] = {0, 0, 0};
  if (full == 1) {
    SetProductName(productName);
    SetLeafName(leafName);
    SetNbEquiv(nbEquiv);
    // Writing ItemNone would erase the planar mark that the next recompute relies on.
    if (itemType != ItemNone) SetItemType(itemType);
    SetArea(area);
    SetVolume(volume);
    SetDensity(density);
    SetMass(mass);
    SetCoFG(cofg[0], cofg[1], cofg[2]);
    SetInertiaMat(matG[0], matG[1], matG[2], matG[3], matG[4], matG[5]);
    SetBoundBoxO(boxOrigin[0], boxOrigin[1], boxOrigin[2]);
    SetBoundBoxL(boxLength[0], boxLength[1], boxLength[2]);
    SetInertiaAxis(axes[0], axes[1], axes[2], axes[3], axes[4], axes[5], axes[6], axes[7],
                   axes[8]);
    SetInertiaMoment(moments[0], moments[1], moments[2]);
    SetInertiaMatO(matO[0], matO[1], matO[2], matO[3], matO[4], matO[5]);
    for (int k = 0; k < 3; ++k) {
      // The attributes above keep metres and the parameters get millimetres: a centre at 0.05 is
      // stored as 0.05 and published as 50.
      cofgMm[k] = cofg[k] * 1000.0;
      boxOMm[k] = boxOrigin[k] * 1000.0;
      boxLMm[k] = boxLength[k] * 1000.0;
    }
  }
  if (full == 1 || axisOnly == 1) {
    SetInertiaMatAS(matAS[0], matAS[1], matAS[2], matAS[3], matAS[4], matAS[5]);
    SetASystemCoord(axisSystem);
    ZORISiMeasureInertia_var self(GetImpl(0));
    // Stored together with the matrix it belongs to, so that the next update check compares
    // against the axis system used here. The stamp is 0 when Build found no axis-system feature.
    ZORQelMeasFeatServices::SetUpdateStampAxisSystem(self, axisStamp);
  }
  // Area, volume and the matrices go through unscaled, unlike the lengths. The result of this call
  // is the one returned.
  return UpdateParameters(nbEquiv, itemType, area, volume, density, mass, cofgMm, matG, moments,
                          axes, boxOMm, boxLMm, matO, matAS, full, axisOnly);
}
