/*
 * Answers ZORIInertia2D for reference surfaces by two separate routes. One puts the surface alone
 * in a path, runs the ComputeInertiaFromPath driver in planar mode on a local assembly and copies
 * the summed result out. The other measures nothing itself: it picks four values from the record
 * that the beam analysis of the underlying object fills. Both refuse null pointers first and clear
 * the outputs before any later step that can fail, so a failure there leaves zeros, not old
 * values.
 */
#include "ZORInertia2D.h"

#include <algorithm>
#include <memory>

#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "inertia/ZORIInertia2D.h"
#include "modeler/ZORCell.h"
#include "partdesign/ZORIBeamAnalysis.h"
#include "partdesign/ZORIRSur.h"
#include "path/ZORPathElement.h"
#include "system/ZORGetEnv.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORInertia2D, ZORBaseUnknown, ZORCodeExtension, "ZORRSurImpl")
ZOR_QEL_TIE(ZORIInertia2D, ZORInertia2D)

namespace {
// The variable is read at every query of the interface.
bool Inertia2DServed() { return ZORGetEnv("KELDO_QEL_Inertia2D") != nullptr; }

struct PathReleaser {
  void operator()(ZORPathElement* path) const {
    if (path) path->Release();
  }
};

// Releases every face of a list, then the list.
struct FaceListDeleter {
  void operator()(ZORListPtrZORFace* faces) const {
    if (!faces) return;
    for (int i = 1; i <= faces->Size(); ++i)
      if (ZORFace* face = (*faces)[i]) face->Release();
    delete faces;
  }
};

// Scales record values 18 and 19 on their way out: 250 becomes 0.25. Values 13 and 14 are passed
// on unscaled.
constexpr double kMmToMetres = 0.001;
} // namespace

ZOR_QEL_CONDITIONAL_ROW("ZORRSurImpl", "ZORIInertia2D", &Inertia2DServed)

ZORResult ZORInertia2D::GetSurfaceInertia(double center[3], double axes[9], double* area,
                                          double moments[2]) {
  if (!center || !axes || !area || !moments) return E_FAIL;
  std::fill(center, center + 3, 0.0);
  std::fill(axes, axes + 9, 0.0);
  *area = 0.0;
  std::fill(moments, moments + 2, 0.0);

  std::unique_ptr<ZORPathElement, PathReleaser> path(new ZORPathElement());
  if (!path) return E_FAIL;
  ZORIRSur_var surface(GetImpl(0));
  if (!surface) return E_FAIL;
  path->AddFatherElement(surface->GetImpl(0));

  auto assembly = std::make_unique<ZORMeasureInertiaAssembly>();
  int status = 0;
  ZORSiMeasureItemType itemType = ItemNone;
  // The last four arguments are fifth 0, planar 1, realDensity 1 and repPathRequired 0. A leaf
  // that is not planar is skipped, so no sum runs and rc is a failure; an empty representation
  // path alone does not stop the measurement.
  const ZORResult rc = ComputeInertiaFromPath(path.get(), assembly.get(), &status, &itemType, 1, 1,
                                              1, 1, 1, 1, 0, 1, 1, 0);
  if (ZOR_FAILED(rc)) return rc;

  const ZORMathPoint& G = assembly->GetInertiaCenter();
  center[0] = G.GetX();
  center[1] = G.GetY();
  center[2] = G.GetZ();
  assembly->GetPrincipalAxes().GetCoef(axes);
  *area = assembly->GetArea();
  // GetMoment fills three values, so it needs a full-size local; the third is dropped.
  double all[3];
  assembly->GetMoment(all);
  moments[0] = all[0];
  moments[1] = all[1];
  return S_OK;
}

ZORResult ZORInertia2D::GetSectionProperties(double* first, double second[2], double third[2]) {
  if (!first || !second || !third) return E_FAIL;
  *first = 0.0;
  second[0] = second[1] = 0.0;
  third[0] = third[1] = 0.0;

  ZORIRSur_var surface(GetImpl(0));
  if (!surface) return E_FAIL;
  std::unique_ptr<ZORListPtrZORFace, FaceListDeleter> faces(surface->GetFaces());
  if (!faces || faces->Size() != 1) return E_FAIL;

  // The underlying object comes without a reference of ours.
  ZORIBeamAnalysis_var analysis(surface->GetUnderlyingObject());
  if (!analysis) return E_FAIL;
  ZORBeamSectionRecord record; // zeroed: a failed analysis passes nothing on
  const ZORResult rc = analysis->ComputeSectionProperties(record);
  if (ZOR_FAILED(rc)) return rc;
  second[0] = record.values[13];
  second[1] = record.values[14];
  third[0] = record.values[18] * kMmToMetres;
  third[1] = record.values[19] * kMmToMetres;
  return rc;
}
