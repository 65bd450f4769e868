/*
 * Measures model objects and says what sort of geometry they are. The two result methods share one
 * path: clear the outputs, let an injected fault answer, collect items at the set granularity,
 * drop those that cannot be measured, then convert the rest to metre-based units in new arrays.
 * Positioning and granularity are stored by their setters and take effect at the next measurement.
 * The yes-or-no questions all go through Query, while BuiltInInterface decides which interfaces
 * the object admits to having.
 */
#include <cstring>
#include <functional>
#include <string_view>

#include "ZORMeasureResultsOut.h"
#include "feature/ZORSpecNewEvents.h"
#include "modeler/ZORBody.h"
#include "object/ZORError.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelObjects.h"
#include "product/ZORModelPaths.h"
#include "product/ZORModelState.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"

namespace {

bool HasClosedShell(const ZORPolyGeometry* g) { return g && g->ClosedShellCount() > 0; }
bool HasFaces(const ZORPolyGeometry* g) { return g && g->FaceCount() > 0; }

// SetCoef counts rows and columns from 1, the source array from 0.
ZORMath3x3Matrix ToMatrix(const zhost::geom::Mat3& m, double scale) {
  ZORMath3x3Matrix out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.SetCoef(i + 1, j + 1, m.m[i][j] * scale);
  return out;
}

// R·J·Rᵀ
ZORMath3x3Matrix Rotated(const ZORMath3x3Matrix& r, const ZORMath3x3Matrix& j) {
  return r * j * r.Transpose();
}

ZORMathPoint Placed(const ZORMathTransformation& t, const zhost::geom::Vec3& g) {
  // The placement is applied in millimetres and the result then scaled to metres, so the
  // translation must be in millimetres too. A centroid at (100, 0, 0) moved by (0, 50, 0) gives
  // (0.1, 0.05, 0).
  ZORMathPoint p = t * ZORMathPoint(g.x, g.y, g.z);
  return ZORMathPoint(p.GetX() * 0.001, p.GetY() * 0.001, p.GetZ() * 0.001);
}

// The answer of a fault injected at point for a call on object: true with
// answer set (failed for a failure or a null answer, else the injected code),
// false when no fault applies.
bool InjectedAnswer(const char* point, ZORBaseUnknown* object, ZORResult failed,
                    ZORResult& answer) {
  zhost::Fault f = zhost::detail::Injected(point, object);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) {
    answer = failed;
    return true;
  }
  if (f.kind == zhost::Fault::Kind::Code) {
    answer = f.code;
    return true;
  }
  return false;
}

// The answer of a measurement that filled its results: S_OK, or the code
// injected at `point` (Code(c) only), the results staying filled.
ZORResult MeasuredAnswer(const char* point, ZORBaseUnknown* object) {
  const zhost::Fault f = zhost::detail::Injected(point, object);
  // Fail and Null faults are ignored at this point; only a code replaces S_OK.
  return f.kind == zhost::Fault::Kind::Code ? f.code : S_OK;
}

// The columns both kinds of results have, as new arrays: centres (m, placed
// by positioning), matrices (the unit-density inertia at the centroid times
// inertiaScale, turned by the rotation of positioning), densities and names.
template <class Result>
void PlacedColumns(const std::vector<Result>& results, const ZORMathTransformation& positioning,
                   double inertiaScale, ZORMathPoint*& centres, ZORMath3x3Matrix*& matrices,
                   double*& densities, ZORUnicodeString*& names) {
  const std::size_t n = results.size();
  // The four arrays pass to the caller, who frees them with delete[]. Entry i of each belongs to
  // result i.
  centres = new ZORMathPoint[n];
  matrices = new ZORMath3x3Matrix[n];
  densities = new double[n];
  names = new ZORUnicodeString[n];
  // The matrix is used as a pure rotation: R·J·Rᵀ turns the inertia into the placed axes, and the
  // translation plays no part because the inertia is taken at the centroid.
  const ZORMath3x3Matrix rot = positioning.GetMatrix();
  for (std::size_t i = 0; i < n; ++i) {
    const Result& r = results[i];
    centres[i] = Placed(positioning, r.props.centroid);
    matrices[i] = Rotated(rot, ToMatrix(r.props.inertia, inertiaScale));
    densities[i] = r.density;
    names[i] = ZORUnicodeString(r.name.c_str());
  }
}

// Runs the test's callback of the surface results; an escaping host error is
// flushed, counted as escaped and logged.
void NotifySurfaceResults(ZORBaseUnknown* object) {
  zhost::Session* session = zhost::Session::Current();
  ZORModelState* state = session ? session->Find<ZORModelState>() : nullptr;
  if (!state || !state->onSurfaceResults) return;
  // A copy is called, so a callback that replaces or clears the stored one does not destroy itself
  // while running.
  auto callback = state->onSurfaceResults;
  try {
    callback(object);
  } catch (ZORError& error) {
    error.Flush();
    zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
    zhost::detail::AppendLog("measure", "escaped", object,
                             std::string("OnSurfaceResults: ") + error.What());
  }
}

}  // namespace

ZORListValZORBaseUnknown_var* ZORSpecModelObject::GetRelatedObjects(const char* kind) {
  // A null kind gives no list at all, while an unknown kind or missing geometry gives an empty
  // one.
  if (!kind) return nullptr;
  auto* list = new ZORListValZORBaseUnknown_var();
  if (std::strcmp(kind, "ZORBody") == 0) {
    if (auto g = Geometry()) {
      auto* body = new ZORBody(g, this);
      list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(body)));
      // The list entry holds its own reference, so the one from creation is dropped and the body
      // lives as long as the list needs it.
      body->Release();
    }
  }
  return list;
}

ZORResult ZORSpecModelObject::BuildFullPath(ZORBaseUnknown*, ZORPathElement*& out) {
  out = ZORBuildModelPath(this, {}, false);
  return out ? S_OK : E_FAIL;
}

void* ZORSpecModelObject::BuiltInInterface(const char* ifaceName) {
  // Names are told apart by their length first (most asks are of other names).
  const std::string_view name(ifaceName);
  if (name == "ZORISiMeasureOperations" && !HasMeasureOperations()) return nullptr;
  if (name == "ZORISpecAttrAccess" &&
      zhost::detail::Injected("spec.attrAccess", this).kind == zhost::Fault::Kind::Null)
    return nullptr;
  // Legacy compounds are not model objects.
  if ((name == "ZORISpecObject" || name == "ZORIBuildPath") && IsLegacyCompound()) return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}

ZORResult ZORSpecModelObject::SetPositioning(const ZORMathTransformation& placement) {
  positioning_ = placement;
  return S_OK;
}

ZORResult ZORSpecModelObject::SetGranularity(int granularity) {
  granularity_ = granularity;
  return S_OK;
}

// Answers 1 or 0 for the questions 1 surface, 2 volume, 3 compound, 4 point and 5 wire. A closed
// cube has faces and a closed shell, so it answers 1 to question 2 and 0 to question 1; an open
// sheet does the reverse. Numbers not tested for fall through to the surface question.
int ZORSpecModelObject::Query(int which) {
  ZORResult injected = 0;
  // An injected failure answers 0, meaning "no", because callers read this value as a truth value.
  if (InjectedAnswer("ops.query", this, 0, injected)) return injected;
  const bool compound = IsLegacyCompound();
  if (which == 3) return compound ? 1 : 0;
  // A legacy compound is nothing but a compound, so its geometry is not looked at.
  if (compound) return 0;
  auto g = Geometry();
  if (which == 4) return g && g->Dimension() == 0 ? 1 : 0;
  if (which == 5) return g && g->Dimension() == 1 ? 1 : 0;
  if (which == 2) return HasClosedShell(g.get()) ? 1 : 0;
  return !HasClosedShell(g.get()) && HasFaces(g.get()) ? 1 : 0;
}

int ZORSpecModelObject::IsSurface() { return Query(1); }
int ZORSpecModelObject::IsVolume() { return Query(2); }
int ZORSpecModelObject::IsCompound() { return Query(3); }
int ZORSpecModelObject::IsPoint() { return Query(4); }
int ZORSpecModelObject::IsWire() { return Query(5); }

ZORResult ZORSpecModelObject::GetSurfaceResults(double*& areas, ZORMathPoint*& centres,
                                                ZORMath3x3Matrix*& matrices, double*& densities,
                                                ZORUnicodeString*& names, int& count) {
  zhost::measure::ClearSurfaceResults(areas, centres, matrices, densities, names, count);
  ZORResult injected = S_OK;
  if (InjectedAnswer("ops.surfaceResults", this, E_FAIL, injected)) return injected;
  // Runs before the items are gathered, so a change the callback makes to the object, its
  // granularity or its positioning is measured.
  NotifySurfaceResults(this);

  std::vector<ZORMeasureItem> items;
  MeasureItems(granularity_, items);
  struct Result {
    zhost::geom::AreaProperties props;
    double density;
    std::string name;
  };
  std::vector<Result> results;
  for (const ZORMeasureItem& item : items) {
    // Faces are enough here: an item with a closed shell is not turned away, even though IsSurface
    // answers 0 for it.
    if (!HasFaces(item.geometry.get())) continue;
    Result r;
    // An item whose area cannot be computed is left out, so count may be lower than the number of
    // items.
    if (ZOR_FAILED(item.geometry->CachedSkinArea(r.props))) continue;
    // A positive density is scaled by 0.001, so 7860 becomes 7.86; zero or negative means unset
    // and gives 10.
    r.density = item.density > 0.0 ? item.density * 0.001 : 10.0;
    r.name = item.name;
    results.push_back(r);
  }
  // Nothing is allocated yet, so the outputs are still null with count 0.
  if (results.empty()) return E_FAIL;
  const int n = static_cast<int>(results.size());
  areas = new double[n];
  // Square millimetres to square metres: 2,500,000 becomes 2.5.
  for (int i = 0; i < n; ++i) areas[i] = results[i].props.area * 1e-6;
  // Inertia of a surface at unit density has the dimension length to the fourth power, hence
  // (10⁻³)⁴ = 1e-12.
  PlacedColumns(results, positioning_, 1e-12, centres, matrices, densities, names);
  count = n;
  return MeasuredAnswer("ops.surfaceResults.answer", this);
}

ZORResult ZORSpecModelObject::GetVolumeResults(double*& areas, double*& volumes,
                                               ZORMathPoint*& centres, ZORMath3x3Matrix*& matrices,
                                               double*& densities, ZORUnicodeString*& names,
                                               int& count) {
  zhost::measure::ClearVolumeResults(areas, volumes, centres, matrices, densities, names, count);
  ZORResult injected = S_OK;
  if (InjectedAnswer("ops.volumeResults", this, E_FAIL, injected)) return injected;

  std::vector<ZORMeasureItem> items;
  MeasureItems(granularity_, items);
  struct Result {
    zhost::geom::VolumeProperties props;
    double area;
    double density;
    std::string name;
  };
  std::vector<Result> results;
  for (const ZORMeasureItem& item : items) {
    // Open skins are left out, as they enclose no volume.
    if (!HasClosedShell(item.geometry.get())) continue;
    Result r;
    if (ZOR_FAILED(item.geometry->CachedSolidVolume(r.props))) continue;
    r.area = item.geometry->CachedTotalArea();
    // Unlike the surface density this one is not scaled, and an unset one falls back to 1000.
    r.density = item.density > 0.0 ? item.density : 1000.0;
    r.name = item.name;
    results.push_back(r);
  }
  if (results.empty()) return E_FAIL;
  const int n = static_cast<int>(results.size());
  areas = new double[n];
  volumes = new double[n];
  for (int i = 0; i < n; ++i) {
    areas[i] = results[i].area * 1e-6;
    // Cubic millimetres to cubic metres: 5,000,000 becomes 0.005.
    volumes[i] = results[i].props.volume * 1e-9;
  }
  // Inertia of a volume at unit density has the dimension length to the fifth power, hence 1e-15
  // here against 1e-12 for surfaces.
  PlacedColumns(results, positioning_, 1e-15, centres, matrices, densities, names);
  count = n;
  // The arrays are filled even if an injected code is returned, so the caller has to free them in
  // that case too.
  return MeasuredAnswer("ops.volumeResults.answer", this);
}

const char* ZORSpecModelObject::GetModifyEventName() { return ZORSpecNewEvents::ModifyEvent(); }

ZORBaseUnknown* ZORSpecModelObject::GetFeatContainer() { return nullptr; }

ZORBaseUnknown* ZORSpecModelObject::GetContainer() { return GetFeatContainer(); }
