/*
 * Measures the mass, volume, area, centre, matrix, principal axes and moments of a product, part
 * or body request. Each measuring operation checks its pointers, zeroes its outputs and runs one
 * common computation, which builds a path up from the extended object, measures it and leaves the
 * totals in a record; only the fields asked for are copied out. A density given by the caller is
 * applied by scaling the measured result, not by measuring again. The modes are members read at
 * computing time, so they have to be set before the operation they should affect.
 */
#include "ZORInertia.h"

#include <algorithm>
#include <memory>

#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaBuilders.h"
#include "ZORQelPathUtilsIn.h"
#include "inertia/ZORIInertia.h"
#include "inertia/ZORIInertiaMode.h"
#include "partdesign/ZORIBodyRequest.h"
#include "partdesign/ZORIPrtPart.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProduct.h"
#include "product/ZORIProductInSession.h"
#include "product/ZORPrdServices.h"

// One class extends products, parts, tools and bodies alike, so BuildPathOfInertiaObject has to
// find out at run time which kind of object it is attached to.
ZOR_QEL_IMPLEMENT_CLASS(ZORInertia, ZORBaseUnknown, ZORDataExtension, "ASMPRODUCT")
ZOR_QEL_EXTENSION_OF(ZORInertia, "MechanicalPart")
ZOR_QEL_EXTENSION_OF(ZORInertia, "MechanicalTool")
ZOR_QEL_EXTENSION_OF(ZORInertia, "TOVTool")
ZOR_QEL_EXTENSION_OF(ZORInertia, "HybridBody")
ZOR_QEL_TIE(ZORIInertia, ZORInertia)
ZOR_QEL_TIE(ZORIInertiaMode, ZORInertia)

namespace {
// The least density that can be scaled from or to; below it Compute does not form a ratio of
// densities.
constexpr double kUsableDensity = 1e-10;
constexpr double kMinMass = 1e-27;

// Releases a path on every exit.
struct PathReleaser {
  void operator()(ZORPathElement* path) const {
    if (path) path->Release();
  }
};

// The object's collect mode is the process-wide one for the duration of a
// collecting computation, and is switched off again on every exit.
class CollectScope {
public:
  CollectScope(bool collecting, int mode) : active_(collecting) {
    if (active_) SetCollectMode(mode);
    // Only mode 1 is switched off again, and to 0 rather than to the mode found before.
    off_ = active_ && mode == 1;
  }
  ~CollectScope() {
    if (off_) SetCollectMode(0);
  }
  CollectScope(const CollectScope&) = delete;
  CollectScope& operator=(const CollectScope&) = delete;

private:
  bool active_;
  bool off_ = false;
};

void Zero(double* values, int n) {
  if (values) std::fill(values, values + n, 0.0);
}

// Zeroes the n values at out, runs the computation and, on success, copies
// the n values it left at from.
template <class Run>
ZORResult Fill(double* out, const double* from, int n, Run run) {
  // Zeroing first means a failed run leaves zeros. from points into the record that run fills, so
  // it is read only after run.
  Zero(out, n);
  const ZORResult rc = run();
  if (ZOR_FAILED(rc)) return rc;
  std::copy(from, from + n, out);
  // Every success code becomes S_OK here, while FillAll passes the computation's own code on.
  return S_OK;
}

// The same for the mass, the volume and area where asked (not null), and the
// centre, matrix, principal axes and moments of a record v; answers the
// computation's code.
template <class Record, class Run>
ZORResult FillAll(const Record& v, Run run, double* mass, double* volume, double* area,
                  double* center, double* matrix, double* axes, double* moments) {
  if (area) *area = 0.0;
  if (volume) *volume = 0.0;
  *mass = 0.0;
  Zero(center, 3);
  Zero(matrix, 9);
  Zero(axes, 9);
  Zero(moments, 3);
  const ZORResult rc = run();
  if (ZOR_FAILED(rc)) return rc;
  *mass = v.mass;
  if (volume) *volume = v.volume;
  if (area) *area = v.area;
  std::copy(v.center, v.center + 3, center);
  std::copy(v.matrix, v.matrix + 9, matrix);
  std::copy(v.axes, v.axes + 9, axes);
  std::copy(v.moments, v.moments + 3, moments);
  return rc;
}
} // namespace

struct ZORInertia::Values {
  double mass = 0.0;
  double volume = 0.0;
  double area = 0.0;
  double center[3] = {0.0, 0.0, 0.0};
  double matrix[9] = {};
  double axes[9] = {};
  double moments[3] = {0.0, 0.0, 0.0};
};

ZORInertia::ZORInertia() { ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus(); }

// The mode is process-wide, so the end of any ZORInertia turns it off, whichever object set it.
ZORInertia::~ZORInertia() { SetCollectMode(0); }

// ---------------------------------------------------------------------------
// Path of the extended object

ZORResult ZORInertia::BuildPathOfInertiaObject(ZORBaseUnknown* object, ZORPathElement*& path) {
  if (!path || !object) return E_FAIL;
  if (ZORIProduct_var product{object}) {
    // Adds the product first and then each father up to the root: for C inside B inside A the
    // order is C, B, A.
    for (ZORIProduct* current = static_cast<ZORIProduct*>(product); current;
         current = current->GetFatherProduct()) {
      ZORBaseUnknown* element = current;
      // A root product made from a part is entered by its Default linkable; without a session or a
      // linkable the product itself stays.
      if (ZORPrdIsAProductFromZORPart(current) && ZORPrdIsItARootProduct(current)) {
        ZORIProductInSession_var inSession{current};
        if (!!inSession)
          if (ZORBaseUnknown* linkable = inSession->GetLinkable("Default")) element = linkable;
      }
      path->AddFatherElement(element);
    }
    return S_OK;
  }
  if (ZORIPrtPart_var part{object}) {
    path->AddFatherElement(part->GetImpl(0));
    // The driver measures a part through the product above it: a path that
    // holds the part alone would measure nothing.
    if (ZORBaseUnknown* partProduct = part->GetProduct()) path->AddFatherElement(partProduct);
    return S_OK;
  }
  if (ZORIBodyRequest_var request{object}) {
    path->AddFatherElement(request->GetImpl(0));
    return S_OK;
  }
  return E_FAIL;
}

// ---------------------------------------------------------------------------
// The common computation

ZORResult ZORInertia::Compute(Values& values, bool collecting, double* density) {
  std::unique_ptr<ZORPathElement, PathReleaser> path(new ZORPathElement());
  if (!path) return E_FAIL;
  ZORPathElement* raw = path.get();
  ZORResult rc = BuildPathOfInertiaObject(GetImpl(0), raw);
  if (ZOR_FAILED(rc)) return rc;

  auto assembly = std::make_unique<ZORMeasureInertiaAssembly>();
  int status = 0;
  ZORSiMeasureItemType itemType = ItemNone;
  {
    CollectScope scope(collecting, collectMode_);
    rc = ComputeInertiaFromPath(path.get(), assembly.get(), &status, &itemType, equivalentMode_,
                                granularityMode_, 1, 1, 1, 1, 0, 0, 1, 1);
  }
  if (ZOR_FAILED(rc)) return rc;
  ZORResult result = S_OK;
  if (collecting && status == 1 && collectMode_ == 1) result = 1;

  // A failed computation returns earlier, so the count of the last successful one stays.
  nbOfEquivalents_ = assembly->GetNbOfEquivalent();
  const ZORMeasureInertiaAssembly& total = *assembly;
  const double measuredMass = total.GetMass();
  values.mass = measuredMass;
  values.volume = total.GetVolume();
  values.area = total.GetArea();
  const ZORMathPoint& G = total.GetInertiaCenter();
  values.center[0] = G.GetX();
  values.center[1] = G.GetY();
  values.center[2] = G.GetZ();
  total.GetInertiaMatrix().GetCoef(values.matrix);
  total.GetPrincipalAxes().GetCoef(values.axes);
  total.GetMoment(values.moments);

  // density works both ways. A caller's value of at least kUsableDensity is applied if one of the
  // two cases below fits; otherwise the results stay as measured and the caller gets the measured
  // density back. Passing 0 thus asks for the density.
  if (density) {
    const double measured = total.GetDensity();
    const double caller = *density;
    double ratio = 1.0;
    if (measured >= kUsableDensity && caller >= kUsableDensity) {
      // With 1000 measured, 7800 given and a mass of 2, ratio is 7.8 and the mass 15.6.
      ratio = caller / measured;
      values.mass = ratio * measuredMass;
    } else if (measured == -1.0 && caller >= kUsableDensity &&
               assembly->IsAllSubComponentOfType(ItemVolume)) {
      // There is no measured density to compare with, so the mass comes from volume: 0.002 at 7800
      // gives 15.6, and with a measured mass of 2 ratio is again 7.8.
      values.mass = assembly->ComputeSumVolume(ItemVolume) * caller;
      // Without a usable measured mass there is nothing to scale from.
      ratio = measuredMass > kMinMass ? values.mass / measuredMass : 1.0;
    } else {
      *density = measured;
    }
    // Matrix and moments grow in proportion to the mass. Centre and axes do not depend on a
    // uniform factor, nor volume and area on density, so they are left alone.
    for (double& m : values.matrix)
      m *= ratio;
    for (double& m : values.moments)
      m *= ratio;
  }
  return result;
}

// ---------------------------------------------------------------------------
// Computing operations

ZORResult ZORInertia::GetFullInertia(double* density, double* mass, double center[3],
                                     double matrix[9], double axes[9], double moments[3],
                                     double* volume, double* area) {
  if (!density || !mass || !center || !matrix || !axes || !moments || !volume || !area)
    return E_FAIL;
  Values v;
  return FillAll(v, [&] { return Compute(v, true, density); }, mass, volume, area, center, matrix,
                 axes, moments);
}

ZORResult ZORInertia::GetInertiaProperties(double* density, double* mass, double center[3],
                                           double matrix[9], double axes[9], double moments[3]) {
  if (!density || !mass || !center || !matrix || !axes || !moments) return E_FAIL;
  Values v;
  // Volume and area are not answered by this form; they are the two outputs for which FillAll
  // accepts null.
  return FillAll(v, [&] { return Compute(v, true, density); }, mass, nullptr, nullptr, center,
                 matrix, axes, moments);
}

ZORResult ZORInertia::GetMassFromDensity(double* density, double* mass) {
  if (!density || !mass) return E_FAIL;
  Values v;
  return Fill(mass, &v.mass, 1, [&] { return Compute(v, true, density); });
}

ZORResult ZORInertia::GetCenterOfGravity(double center[3]) {
  if (!center) return E_FAIL;
  Values v;
  return Fill(center, v.center, 3, [&] { return Compute(v, false, nullptr); });
}

ZORResult ZORInertia::GetInertiaMatrixAtCoG(double* density, double matrix[9]) {
  if (!density || !matrix) return E_FAIL;
  Values v;
  // Not collecting, so the process-wide collect mode is left alone even when collectMode_ is 1.
  return Fill(matrix, v.matrix, 9, [&] { return Compute(v, false, density); });
}

ZORResult ZORInertia::GetPrincipalAxes(double axes[9]) {
  if (!axes) return E_FAIL;
  Values v;
  return Fill(axes, v.axes, 9, [&] { return Compute(v, false, nullptr); });
}

ZORResult ZORInertia::GetPrincipalMoments(double* density, double moments[3]) {
  if (!density || !moments) return E_FAIL;
  Values v;
  return Fill(moments, v.moments, 3, [&] { return Compute(v, false, density); });
}

ZORResult ZORInertia::GetMeasuredVolume(double* volume) {
  if (!volume) return E_FAIL;
  Values v;
  return Fill(volume, &v.volume, 1, [&] { return Compute(v, false, nullptr); });
}

ZORResult ZORInertia::GetMeasuredArea(double* area) {
  if (!area) return E_FAIL;
  Values v;
  return Fill(area, &v.area, 1, [&] { return Compute(v, false, nullptr); });
}

// ---------------------------------------------------------------------------
// Settings

ZORResult ZORInertia::SetEquivalentMode(int mode) {
  equivalentMode_ = mode;
  return S_OK;
}

ZORResult ZORInertia::GetEquivalentMode(int* mode) {
  if (!mode) return E_FAIL;
  *mode = equivalentMode_;
  return S_OK;
}

ZORResult ZORInertia::GetNbEquivalents(int* count) {
  // While the mode is 0 there is no count to give. Turning it on computes nothing: the number
  // stays that of the last computation until another one runs.
  if (!count || equivalentMode_ == 0) return E_FAIL;
  *count = nbOfEquivalents_;
  return S_OK;
}

ZORResult ZORInertia::SetGranularity(int granularity) {
  // SetGranularity and SetGranularityMode write the same member, so the last call wins.
  granularityMode_ = granularity;
  return S_OK;
}

ZORResult ZORInertia::SetGranularityAndCollectMode(int granularity, int collectMode) {
  granularityMode_ = granularity;
  // Matters only to the operations that compute with collecting set: full inertia, inertia
  // properties and mass.
  collectMode_ = collectMode;
  return S_OK;
}

ZORResult ZORInertia::GetGranularityMode(int* mode) {
  if (!mode) return E_FAIL;
  *mode = granularityMode_;
  return S_OK;
}

ZORResult ZORInertia::SetGranularityMode(int mode) {
  granularityMode_ = mode;
  return S_OK;
}
