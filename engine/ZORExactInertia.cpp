// Exact mass properties of bodies and the body collection behind them.
#include "ZORExactInertia.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "ZORCollectMode.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORIAlias.h"
#include "feature/ZORISpecObject.h"
#include "legacy/KELDOModel.h"
#include "legacy/ZORLegacyElements.h"
#include "modeler/ZORDynMassProperties.h"
#include "modeler/ZORSoftwareConfiguration.h"
#include "modeler/ZORTopData.h"
#include "object/ZORError.h"
#include "partdesign/ZORIDensity.h"
#include "partdesign/ZORIGeometricalSets.h"
#include "partdesign/ZORIMaterialSupport.h"
#include "partdesign/ZORIPartRequest.h"
#include "partdesign/ZORISlaveGeometry.h"
#include "partdesign/ZORITOVThickness.h"
#include "product/ZORIContainer.h"
#include "product/ZORIProductInSession.h"
#include "visu/ZORIVisProperties.h"

namespace {

// Densities count as present only above this value, which turns away both 0.0 and the -1.0 that
// GetDensity returns for "none". LegacyDensity also uses it as the tolerance around 1.0, where it
// is so small that in practice only exactly 1.0 matches.
constexpr double kFound = 1e-27;

// Frees the operators, topological data and configuration of one body
// computation and switches a legacy model back to its root container, on
// every exit.
struct BodyComputationScope {
  // Model and root are set together, and only when a legacy body made the computation switch
  // workspace. While they are null the destructor leaves the workspace alone.
  KELDOModel* model = nullptr;
  KELDOEntity* root = nullptr;
  ZORSoftwareConfiguration* config = nullptr;
  std::unique_ptr<ZORTopData> topData;
  std::unique_ptr<ZORDynMassProperties3D> op3D;
  std::unique_ptr<ZORDynMassProperties2D> op2D;
  // The operators were created on the topological data, and that data was given the configuration,
  // so they go in reverse order of creation. The explicit resets matter: members are destroyed
  // only after this body has run, which would release the configuration while the operators and
  // the data still exist.
  ~BodyComputationScope() {
    op3D.reset();
    op2D.reset();
    topData.reset();
    if (config) config->Release();
    // The root is used only if it still belongs to the model. Without this switch the model would
    // stay in the workspace of the measured body after the call.
    if (root && model && root->IsOfModel(model)) model->ChangeWsp(root);
  }
};

// A null placement means the point already stands in the wanted position and stays unchanged.
void Place(const ZORMathTransformation* placement, ZORMathPoint& p) {
  if (placement) p = (*placement) * p;
}

// The tensor is rotated as R * M * R^T. Only the 3x3 part of the placement takes part, so a pure
// translation leaves the matrix as it is.
void Place(const ZORMathTransformation* placement, ZORMath3x3Matrix& m) {
  if (!placement) return;
  ZORMath3x3Matrix r = placement->GetMatrix();
  m = r * m * r.Transpose();
}

// An error from GetCells is swallowed and the answer then rests on whatever the list holds, so a
// body whose cells cannot be read normally counts as having none. The listed cells are released
// here, which means the caller gets an answer and no references.
bool HasCells(const ZORBody_var& body, int dim) {
  if (!body) return false;
  ZORListPtrZORCell cells;
  bool any = false;
  try {
    body->GetCells(dim, cells);
  } catch (ZORError&) {
  }
  any = cells.Size() > 0;
  for (int i = 1; i <= cells.Size(); ++i)
    if (cells[i]) cells[i]->Release();
  return any;
}

// Drops one reference per entry and empties the list, but does not delete the list object. Callers
// that own it delete it afterwards.
void ReleaseBodies(ZORListPtrZORBody* bodies) {
  if (!bodies) return;
  for (int i = 1; i <= bodies->Size(); ++i)
    if ((*bodies)[i]) (*bodies)[i]->Release();
  bodies->RemoveAll();
}

// Unlike ReleaseBodies, this deletes the collection as well as its entries, so the pointer must
// not be used again. Each entry must be a separately allocated transformation, since a shared one
// would be deleted twice.
void DeletePlacements(ZORRawCollPV* placements) {
  if (!placements) return;
  for (int i = 1; i <= placements->Size(); ++i)
    delete static_cast<ZORMathTransformation*>((*placements)[i]);
  delete placements;
}

// Tests from volume down to edge, so a body with both volume and face cells gives 3. 0 stands for
// no cells of dimension 1 to 3, including a null body.
int DimensionOf(const ZORBody_var& body) {
  if (HasVolumeCells(body)) return 3;
  if (HasFaceCells(body)) return 2;
  if (HasEdgeCells(body)) return 1;
  return 0;
}

// The highest-dimension rule: true when the search ends (dimension 3).
bool Consider(int d, int& best, int& found) {
  if (d == 3) {
    best = 3;
    found = 1;
    return true;
  }
  // A lower dimension never replaces a higher one. For bodies of dimension 1, 2, 1 the best goes
  // 1, 2, 2 and the search runs on. Dimension 0 changes nothing, so found stays 0 if nothing else
  // turns up.
  if ((d == 1 || d == 2) && d >= best) {
    best = d;
    found = 1;
  }
  return false;
}

// A slave is judged by the show state of its master, not by its own. An entry without visual
// properties, or whose show attribute cannot be read, counts as visible and is therefore measured.
bool IsHidden(const ZORBaseUnknown_var& entry) {
  ZORBaseUnknown_var shown = entry;
  ZORISlaveGeometry_var slave(entry);
  if (slave && slave->IsSlave() != 0) shown = ZORBaseUnknown_var(slave->GetMaster());
  ZORIVisProperties_var properties(shown);
  if (!properties) return false;
  ZORVisPropertiesValues values;
  if (!ZOR_SUCCEEDED(properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0))) return false;
  int show = 0;
  return ZOR_SUCCEEDED(values.GetShowAttr(show)) && show == 1;
}

// The returned list belongs to the caller, who must delete it. It is null when the object has no
// spec interface.
ZORListValZORBaseUnknown_var* RelatedBodies(const ZORBaseUnknown_var& object) {
  ZORISpecObject_var spec(object);
  return spec ? spec->GetRelatedObjects("ZORBody") : nullptr;
}

}  // namespace

// ========================================================= bodies (one by one)
int ComputeBodyMassProperties(ZORBody* body, const ZORMathTransformation* placement, double density,
                              int itemType, int wantArea, int wantVolume, int wantCenter,
                              int wantMatrix, double* area, double* volume, ZORMathPoint* center,
                              ZORMath3x3Matrix* matrix, double* mass, int siUnits,
                              double thickness) {
  // A null body returns before the outputs are reset. Later failures leave area, volume and mass
  // at 0.0, while an early return leaves centre and matrix as the caller had them.
  if (!body) return 0;
  *area = 0.0;
  *volume = 0.0;
  *mass = 0.0;
  // A body whose check throws is still measured: the error is flushed and the flag stays false.
  // Only a clear "not measurable" ends the computation.
  bool notMeasurable = false;
  try {
    notMeasurable = body->IsNotMeasurable();
  } catch (ZORError& e) {
    e.Flush();
  }
  if (notMeasurable) return 0;

  // Factors from millimetres to metres, by power of length: 2000000 cubic millimetres become 0.002
  // cubic metres. The inertia factors are the fourth power (surface) and the fifth power (volume),
  // because the density is multiplied in separately.
  const double fLength = siUnits ? 0.001 : 1.0, fArea = siUnits ? 1e-6 : 1.0,
               fVolume = siUnits ? 1e-9 : 1.0, fSurfInertia = siUnits ? 1e-12 : 1.0,
               fVolInertia = siUnits ? 1e-15 : 1.0;

  BodyComputationScope scope;
  {
    ZORImplementationKELDO_var legacy(body->GetImpl());
    if (legacy) {
      KELDOModel* model = legacy->GetModel();
      int workspace = recwsp(legacy->GetElement());
      // The workspace is switched before any operator is created, so that the operators run in the
      // workspace of the body's own element. The scope object undoes the switch on each way out,
      // exceptions included.
      if (model && lectyp(workspace) != 35) {
        if (KELDOEntity* entity = model->EntityFromJele(workspace)) {
          model->ChangeWsp(entity);
          scope.model = model;
          scope.root = model->GetRootContainer();
        }
      }
    }
  }
  const bool computeMass = wantCenter != 0 || wantMatrix != 0;
  ZORMathPoint g;
  ZORMath3x3Matrix m;
  double a = 0.0, v = 0.0, ms = 0.0;
  scope.config = new ZORSoftwareConfiguration();
  scope.topData = std::make_unique<ZORTopData>();
  scope.topData->SetJournal(nullptr);
  scope.topData->SetSoftwareConfiguration(scope.config);

  // The centre of gravity of `op`, and the inertia matrix of the solid
  // operator (`inertiaFactor` converts its unit), placed by the body's position.
  const auto placedCentre = [&](auto& op) {
    // The placement is applied before the scaling, because its translation is in the same unscaled
    // unit as the operator's centre. Scaling first would add millimetres to metres.
    g = op.GetCenterOfGravity();
    Place(placement, g);
    g = g * fLength;
  };
  const auto placedMatrix = [&](double inertiaFactor) {
    // The matrix is read from the 3-D operator for surfaces too, so op3D must exist in both
    // branches before this is called. It is rotated first and then multiplied by the unit factor
    // and the density.
    m = scope.op3D->GetInertiaMatrix();
    Place(placement, m);
    m = m * (inertiaFactor * density);
  };
  int result = 0;
  // An item type other than volume or surface passes both branches and ends with result 0 and zero
  // area, volume and mass.
  if (itemType == ItemVolume) {
    scope.op3D.reset(ZORDynCreateMassProperties3D(scope.topData.get(), body));
    if (scope.op3D) {
      if (wantArea == 1) {
        v = 1.0;
        a = scope.op3D->GetArea() * fArea;
      }
      // The mass below is v times the density, so a caller that needs the mass must ask for the
      // volume as well.
      if (wantVolume == 1) v = scope.op3D->GetVolume() * fVolume;
      if (wantCenter == 1) placedCentre(*scope.op3D);
      if (wantMatrix == 1) placedMatrix(fVolInertia);
      if (computeMass) ms = v * density;
      result = 1;
    }
  } else if (itemType == ItemSurface) {
    ZORListPtrZORCell cells;
    try {
      body->GetCells(2, cells);
    } catch (ZORError&) {
    }
    if (cells.Size() == 0) return 0;  // outputs untouched on this exit
    // The face list receives bare pointers without an extra reference. The cells list keeps the
    // faces alive meanwhile, which is why its entries are released only after both operators have
    // been created.
    ZORListPtrZORFace faces;
    for (int i = 1; i <= cells.Size(); ++i) {
      ZORFace_var face(cells[i]);
      if (face) faces.Append(static_cast<ZORFace*>(face));
    }
    scope.op2D.reset(ZORDynCreateMassProperties2D(scope.topData.get(), &faces));
    scope.op3D.reset(ZORDynCreateMassProperties3D(scope.topData.get(), body));
    for (int i = 1; i <= cells.Size(); ++i) cells[i]->Release();
    if (scope.op2D && scope.op3D) {
      if (wantArea == 1) {
        v = 1.0;
        a = scope.op2D->GetArea() * fArea;
      }
      if (wantCenter == 1) placedCentre(*scope.op2D);
      if (wantMatrix == 1) placedMatrix(fSurfInertia);
      if (computeMass) {
        ms = a * density;
        // A positive thickness turns the surface mass into one with thickness: area 2, density 10
        // and thickness 0.5 give 20 * 0.5 * 1000 = 10000. The -1.0 passed by
        // ComputeBodyListInertia skips this step.
        if (thickness > 0.0) ms = ms * thickness * 1000.0;
      }
      result = 1;
    }
  }
  *area = a;
  *volume = v;
  *center = g;
  *matrix = m;
  *mass = ms;
  return result;
}

int ComputeBodyListInertia(ZORListPtrZORBody* bodies, ZORRawCollPV* placements, int itemType,
                           int wantArea, int wantVolume, int wantCenter, int wantMatrix,
                           double* area, double* volume, ZORMathPoint* center,
                           ZORMath3x3Matrix* matrix, double density) {
  // Null and empty lists differ: null is a failure, while an empty list is a success that leaves
  // all outputs untouched, so callers should set them beforehand.
  if (!bodies) return 0;
  if (bodies->Size() == 0) return 1;
  // The negated test also catches a NaN density, which a plain "density <= 0.0" would let through.
  if (!(density > 0.0)) density = 1.0;
  ZORMeasureInertiaAssembly assembly;
  for (int i = 1; i <= bodies->Size(); ++i) {
    ZORBody* body = (*bodies)[i];
    if (!body) continue;
    // A placement collection shorter than the body list is allowed; the remaining bodies are
    // computed without placement. The placements stay the property of the caller.
    auto* placement = placements && i <= placements->Size()
                          ? static_cast<ZORMathTransformation*>((*placements)[i])
                          : nullptr;
    double a = 0, v = 0, ms = 0;
    ZORMathPoint g;
    ZORMath3x3Matrix m;
    int done = 0;
    // Bodies before i have already lost their reference in earlier rounds, so the clean-up starts
    // at i itself. The list is emptied before the error goes on, so the caller cannot release the
    // same bodies again.
    try {
      done = ComputeBodyMassProperties(body, placement, density, itemType, wantArea, wantVolume,
                                       wantCenter, wantMatrix, &a, &v, &g, &m, &ms, 0, -1.0);
    } catch (ZORError&) {
      // Each listed body is still released once, then the error goes on.
      for (int k = i; k <= bodies->Size(); ++k)
        if ((*bodies)[k]) (*bodies)[k]->Release();
      bodies->RemoveAll();
      throw;
    }
    // A body that could not be computed is left out of the sum and does not fail the whole list.
    // The totals then cover the remaining bodies.
    if (done == 1) {
      auto* record = new ZORMeasureInertia();
      record->SetMeasureInertia(a, v, density, ms, g, m, static_cast<ZORSiMeasureItemType>(itemType));
      assembly.AppendMeasureInertiaToList(record);
    }
    body->Release();
  }
  bodies->RemoveAll();
  const int wantMass = wantCenter || wantMatrix;
  if (itemType == ItemSurface)
    assembly.ComputeSumInertia2D(ItemSurface, nullptr, wantArea, wantMass, wantCenter, wantMatrix, 0, 0);
  else if (itemType == ItemVolume)
    assembly.ComputeSumInertia3D(nullptr, wantArea, wantVolume, wantMass, wantCenter, wantMatrix, 0, 0);
  // Success is judged by the totals: a negative volume or area, when asked for, gives 0. Centre
  // and matrix are still written in that case, so the caller must check the result before using
  // them.
  int result = 1;
  if (wantVolume) {
    *volume = assembly.GetVolume();
    if (*volume < 0.0) result = 0;
  }
  if (wantArea) {
    *area = assembly.GetArea();
    if (*area < 0.0) result = 0;
  }
  if (wantCenter) *center = assembly.GetInertiaCenter();
  if (wantMatrix) *matrix = assembly.GetInertiaMatrix();
  return result;
}

int SelectBodyDensity(const ZORBaseUnknown_var& object, int itemType, double* density,
                      int useDensity, double givenDensity) {
  if (!object || !density) return 0;
  if (itemType == ItemVolume) *density = 1000.0;
  if (itemType == ItemSurface) *density = 10.0;
  if (useDensity == 0) {
    *density = 1.0;
    return 0;
  }
  // Each later source overrides the earlier one. For a surface with a given density of 2000 and an
  // own density of 7800, the value goes from 10 to 2 and then to 7.8, and the result is 1. Without
  // the own density it stays at 2 and the result is 0.
  const double surfaceFactor = itemType == ItemSurface ? 0.001 : 1.0;
  // A given density counts only when it is usable (above the found threshold).
  if (givenDensity > kFound) *density = givenDensity * surfaceFactor;
  const double own = GetDensity(object, 0);
  if (own > kFound) {
    *density = own * surfaceFactor;
    return 1;
  }
  return 0;
}

double GetDensity(const ZORBaseUnknown_var& object, unsigned char flag) {
  if (!object) return -1.0;
  ZORIMaterialSupport_var support(object);
  if (!support) return -1.0;
  bool material = false;
  // A non-zero flag also accepts a material reported by GetMaterial. With flag 0, as
  // SelectBodyDensity calls it, only an applied material counts. The reference handed out is
  // dropped at once, since only its presence matters.
  if (flag) {
    int which = 1;
    ZORBaseUnknown* out = nullptr;
    support->GetMaterial(&which, out);
    if (out) {
      material = true;
      out->Release();
    }
  }
  if (support->GetAppliedMaterial()) material = true;
  // Without a material the density interface is not asked at all, so a density it might report for
  // such an object is not used.
  if (!material) return -1.0;
  ZORIDensity_var density(object);
  if (!density) return -1.0;
  double value = -1.0;
  if (!ZOR_SUCCEEDED(density->GetDensity(value))) return -1.0;
  return value;
}

// ============================================================ body collection
bool HasEdgeCells(const ZORBody_var& body) { return HasCells(body, 1); }
bool HasFaceCells(const ZORBody_var& body) { return HasCells(body, 2); }
bool HasVolumeCells(const ZORBody_var& body) { return HasCells(body, 3); }

// The result tells only whether there was an object. Without an alias interface it is still 1 and
// name keeps its former value, so callers should initialise it.
int GetAliasName(const ZORBaseUnknown_var& object, ZORUnicodeString& name) {
  if (!object) return 0;
  ZORIAlias_var alias(object);
  if (alias) name = alias->GetAlias();
  return 1;
}

int GetAllBodiesTopoInBody(const ZORIBodyRequest_var& request, ZORSiMeasureItemType type,
                           ZORListPtrZORBody* bodies, int takeAll, int noSetDescent,
                           ZORRawColldouble* thickness) {
  // The label " " is the fallback; a part with a view manager may replace it with its current view
  // label, and the results are then read for that view.
  ZORUnicodeString label(" ");
  const bool collect = GetCollectMode() != 0;
  int result = 0;
  if (!request) return 0;
  {
    ZORIMechanicalFeature_var feature(request);
    ZORIMfViewManager_var views(feature ? ZORBaseUnknown_var(feature->GetPart()) : ZORBaseUnknown_var());
    if (views) views->GetCurrentViewLabel(label);
  }
  ZORListValZORBaseUnknown_var results;
  if (!ZOR_SUCCEEDED(request->GetResults(label, results))) return 0;
  result = 1;
  // A tool request is read through the non-ordered geometrical sets below it unless noSetDescent
  // forbids that. It then succeeds only if at least one set delivers its results. With the descent
  // forbidden, a tool request without results of its own gives 0.
  const bool toolRequest = request->IsAKindOf("ZORMfTovToolRequest");
  if (noSetDescent == 0 && toolRequest) {
    result = 0;
    ZORIDescendants_var descendants(request);
    if (descendants) {
      ZORListValZORBaseUnknown_var sets;
      descendants->GetAllChildren(ZORIMmiNonOrderedGeometricalSet::ClassName(), sets);
      for (int i = 1; i <= sets.Size(); ++i) {
        ZORIBodyRequest_var sub(sets[i]);
        if (sub && ZOR_SUCCEEDED(sub->GetResults(label, results))) result = 1;
      }
    }
  } else if (results.Size() == 0 && toolRequest) {
    result = 0;
  }
  // Null entries, axis systems and entries without a spec interface set the result to 0 only while
  // no body has been appended. An axis system followed by a matching body gives 0, then 1; in the
  // other order the result stays 1. Hidden entries and entries without related bodies leave it
  // alone, so 1 does not guarantee that a body was added.
  bool appended = false;
  for (int i = 1; i <= results.Size(); ++i) {
    ZORBaseUnknown_var entry = results[i];
    if (!entry) {
      if (!appended) result = 0;
      continue;
    }
    if (ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1 && IsHidden(entry)) continue;
    ZORISpecObject_var spec(entry);
    if (ZORIMf3DAxisSystem_var(entry) || !spec) {
      if (!appended) result = 0;
      continue;
    }
    std::unique_ptr<ZORListValZORBaseUnknown_var> related(spec->GetRelatedObjects("ZORBody"));
    if (!related) continue;
    for (int k = 1; k <= related->Size(); ++k) {
      ZORBody_var body((*related)[k]);
      if (!body) continue;
      // The thickness is the sum of both sides, 1.5 and 0.5 giving 2.0, and only if both can be
      // read. Otherwise -1.0 is kept, a value that the "thickness > 0.0" test in
      // ComputeBodyMassProperties ignores.
      double t = -1.0;
      if (collect) {
        ZORITOVThickness_var thick(entry->GetImpl());
        double t1 = 0.0, t3 = 0.0;
        if (thick && ZOR_SUCCEEDED(thick->GetFirstThickness(t1)) &&
            ZOR_SUCCEEDED(thick->GetSecondThickness(t3)))
          t = t1 + t3;
      }
      if (bodies && ((type == ItemSurface && HasFaceCells(body)) ||
                     (type == ItemVolume && HasVolumeCells(body)) || takeAll != 0)) {
        ZORBody* raw = body;
        // The list holds plain pointers, so each entry carries its own reference. Whoever consumes
        // the list must drop it, as ComputeBodyListInertia does.
        raw->AddRef();
        bodies->Append(raw);
        // Appended in step with the body, also when the value is -1.0, so that entries added here
        // to both lists keep the same order.
        if (collect && thickness) thickness->Append(t);
        result = 1;
        appended = true;
      }
    }
  }
  return result;
}

namespace {
// The part's body list for the label " ": the main body or all bodies; false
// for a failed request or an empty list.
bool PartBodyList(const ZORIPrtPart_var& part, int allBodies, ZORListValZORBaseUnknown_var& out) {
  ZORIPartRequest_var request(part);
  if (!request) return false;
  const ZORUnicodeString label(" ");
  if (allBodies == 0) {
    ZORBaseUnknown_var main;
    if (!ZOR_SUCCEEDED(request->GetMainBody(label, main))) return false;
    // A request that succeeds without a main body leaves the list empty, and the function then
    // returns false like a failed request.
    if (main) out.Append(main);
  } else if (!ZOR_SUCCEEDED(request->GetAllBodies(label, out))) {
    return false;
  }
  return out.Size() > 0;
}
}  // namespace

int GetAllBodiesTopoInPart(const ZORIPrtPart_var& part, ZORSiMeasureItemType type,
                           ZORListPtrZORBody** bodies, int allBodies) {
  if (!part || !bodies) return 0;
  *bodies = nullptr;
  ZORListValZORBaseUnknown_var list;
  // The output list is created only after this check. From then on the caller owns it even if the
  // result is 0, and it may be empty.
  if (!PartBodyList(part, allBodies, list)) return 0;
  *bodies = new ZORListPtrZORBody();
  int result = 0;
  for (int i = 1; i <= list.Size(); ++i) {
    ZORBaseUnknown_var entry = list[i];
    if (ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1 &&
        ZORQelPathUtilsIn::IsItANoShowEntity(entry, 0))
      continue;
    ZORIBodyRequest_var request(entry);
    // allBodies is also passed as takeAll, so with a non-zero value the bodies are collected
    // whatever cells they have and whatever the item type is.
    if (request && GetAllBodiesTopoInBody(request, type, *bodies, allBodies, 0, nullptr) == 1)
      result = 1;
  }
  return result;
}

namespace {
double LegacyDensity(KELDOModel* model, ZORSiMeasureItemType type, bool& found) {
  found = false;
  double surface = 0.0, volume = 0.0;
  int status = 1;
  if (GetDensity(model, surface, volume, status) != 0 || status != 0) return 0.0;
  found = true;
  double d = type == ItemSurface ? surface : volume;
  // A stored value of 1.0, or one not above the threshold, is taken as "not set" and replaced by
  // the type default. The default returns at once because it must not go through the unit
  // conversion below.
  if (std::fabs(d - 1.0) <= kFound || !(d > kFound)) {
    if (type == ItemVolume) d = 1000.0;
    if (type == ItemSurface) d = 10.0;
    return d;
  }
  // With unit info 1.0 a stored 7.8 becomes 7800. With other values the stored density is divided,
  // so 0.28 becomes about 7750.
  return model->GetUnitInfo() == 1.0 ? d * 1000.0 : d / 3.61273e-05;
}

// Always returns a new object, even for null, so that each body in the result has a placement of
// its own that can be deleted separately.
ZORMathTransformation* Copy(const ZORMathTransformation* t) {
  return t ? new ZORMathTransformation(*t) : new ZORMathTransformation();
}

ZORResult CollectModelBodiesIn(ZORBaseUnknown* object, ZORListPtrZORBody** bodies,
                               ZORRawCollPV** placements, std::set<int>& onDescent);
}  // namespace

int GetAllBodiesTopoInLinkable(const ZORILinkableObject_var& object, ZORSiMeasureItemType type,
                               int, ZORListPtrZORBody** bodies, ZORRawCollPV** placements,
                               int* count, int** bodyCounts, double** density,
                               ZORUnicodeString** name) {
  // The outputs are reset before any work, so after a later failure the caller sees null pointers
  // and count 0. bodyCounts, density and name are optional.
  if (!object || !bodies || !placements || !count) return 0;
  *bodies = nullptr;
  *placements = nullptr;
  *count = 0;
  if (bodyCounts) *bodyCounts = nullptr;
  if (density) *density = nullptr;
  if (name) *name = nullptr;
  int collected = 0;
  double d = 0.0;
  ZORUnicodeString n("");
  ZORBaseUnknown_var containerObject(ZORGetLinkableContainer(object));
  if (type != ItemNone) {
    ZORImplementationKELDO_var legacy(containerObject);
    if (legacy && legacy->GetModel()) {
      bool found = false;
      double value = LegacyDensity(legacy->GetModel(), type, found);
      if (found) d = value;
    }
    GetAliasName(ZORBaseUnknown_var(object), n);
  }
  ZORIContainer_var container(containerObject);
  if (!container) return 0;
  ZORListValZORBaseUnknown_var* subs = nullptr;
  if (!ZOR_SUCCEEDED(container->ListMembers("ZORIContainer", subs)) || !subs) return 0;
  std::unique_ptr<ZORListValZORBaseUnknown_var> subsOwner(subs);
  int result = 0;
  // The same volume can turn up in several containers, so those already met are remembered across
  // the whole loop and compared by object identity. Without this its volume would be counted
  // twice. Surface candidates do not pass through this check.
  std::vector<ZORBaseUnknown_var> handled;  // volume candidates already met
  for (int s = 1; s <= subs->Size(); ++s) {
    ZORBaseUnknown_var sub = (*subs)[s];
    std::vector<ZORBaseUnknown_var> candidates;
    ZORIContainer_var subContainer(sub);
    if (type == ItemSurface && subContainer) {
      ZORListValZORBaseUnknown_var* members = nullptr;
      if (ZOR_SUCCEEDED(subContainer->ListMembers("ZORBaseUnknown", members)) && members)
        for (int i = 1; i <= members->Size(); ++i) candidates.push_back((*members)[i]);
      delete members;
    } else if (type == ItemVolume && subContainer) {
      ZORVolumesInSet volumes = GetVolumesInSet(sub);
      std::vector<ZORBaseUnknown_var> found = volumes.volumes;
      ZORListValZORBaseUnknown_var* members = nullptr;
      if (ZOR_SUCCEEDED(subContainer->ListMembers("ZORBaseUnknown", members)) && members)
        for (int i = 1; i <= members->Size(); ++i)
          if ((*members)[i]->IsAKindOf("ZOR_28_1")) found.push_back((*members)[i]);
      delete members;
      for (const ZORBaseUnknown_var& c : found) {
        bool seen = false;
        for (const ZORBaseUnknown_var& h : handled) seen = seen || ZORIsSameObject(h, c);
        if (seen) continue;
        handled.push_back(c);
        candidates.push_back(c);
      }
    }
    // The outputs are created at the first container that has candidates, as one item for the
    // whole object. The result can still be 0 afterwards, with empty lists the caller must delete.
    // bodyCounts and density are single objects from new, while name comes from new[].
    if (!candidates.empty() && !*bodies) {
      *bodies = new ZORListPtrZORBody();
      *placements = new ZORRawCollPV();
      *count = 1;
      if (bodyCounts) *bodyCounts = new int(collected);
      if (density) *density = new double(d);
      if (name) *name = new ZORUnicodeString[1]{n};
    }
    for (const ZORBaseUnknown_var& candidate : candidates) {
      if (!candidate) continue;
      auto wanted = [&](const ZORBody_var& b) {
        return (type == ItemSurface && HasFaceCells(b)) || (type == ItemVolume && HasVolumeCells(b));
      };
      if (candidate->IsAKindOf("ZOR_28_1")) {
        ZORListPtrZORBody* walkBodies = nullptr;
        ZORRawCollPV* walkPlacements = nullptr;
        if (CollectModelBodies(candidate, &walkBodies, &walkPlacements) == S_OK) {
          // The walk hands over its own references and placements, which are freed after this
          // loop. Each accepted body therefore gets another reference and a copied placement. A
          // failed walk adds nothing and does not stop the remaining candidates.
          for (int i = 1; i <= walkBodies->Size(); ++i) {
            ZORBody_var b((*walkBodies)[i]);
            if (!wanted(b)) continue;
            (*walkBodies)[i]->AddRef();
            (*bodies)->Append((*walkBodies)[i]);
            (*placements)->Append(Copy(static_cast<ZORMathTransformation*>((*walkPlacements)[i])));
            ++collected;
            result = 1;
          }
          ReleaseBodies(walkBodies);
          delete walkBodies;
          DeletePlacements(walkPlacements);
        }
      } else {
        ZORBody_var b(candidate);
        if (b && wanted(b)) {
          ZORBody* raw = b;
          raw->AddRef();
          (*bodies)->Append(raw);
          (*placements)->Append(new ZORMathTransformation());
          ++collected;
          result = 1;
        }
      }
    }
    // Rewritten after each container, because the value stored at creation was the count before
    // any body of that container had been added.
    if (bodyCounts && *bodyCounts) **bodyCounts = collected;
  }
  return result;
}

ZORResult CollectModelBodies(ZORBaseUnknown* legacyObject, ZORListPtrZORBody** bodies,
                             ZORRawCollPV** placements) {
  // Each outer call starts with an empty path. The set describes one descent only and is shared by
  // the recursive calls beneath it.
  std::set<int> onDescent;
  return CollectModelBodiesIn(legacyObject, bodies, placements, onDescent);
}

namespace {
ZORResult CollectModelBodiesIn(ZORBaseUnknown* object, ZORListPtrZORBody** bodies,
                               ZORRawCollPV** placements, std::set<int>& onDescent) {
  // The caller must pass in a null *bodies; an existing list is refused, so it is neither
  // overwritten nor leaked.
  if (!object || !bodies || !placements || *bodies) return E_FAIL;
  *bodies = nullptr;
  *placements = nullptr;
  auto outBodies = std::make_unique<ZORListPtrZORBody>();
  auto outPlacements = std::make_unique<ZORRawCollPV>();
  // Gives back everything gathered so far. The placements are released from their owner because
  // DeletePlacements deletes the collection itself; the body list is only emptied here and is
  // freed by its unique_ptr.
  auto fail = [&]() {
    ReleaseBodies(outBodies.get());
    DeletePlacements(outPlacements.release());
    return E_FAIL;
  };
  ZORImplementationKELDO_var legacy(object);
  if (!legacy) return fail();
  KELDOModel* model = legacy->GetModel();
  const int element = legacy->GetElement();
  if (!model || element == 0) return fail();
  // A cyclic element graph (a broken file) is refused: an element already on
  // the way down from the first one. An element reached again by another
  // branch (a definition used twice) is walked again.
  if (!onDescent.insert(element).second) return fail();
  // Takes the element off the path on each exit, including exceptions. It is set up only after the
  // insert succeeded, so a refused element is not erased from the path of the outer call that
  // still holds it. 10 to 20 to 10 is refused, while 20 reached from 10 directly and again through
  // 30 is walked twice.
  struct LeaveElement {
    std::set<int>& descent;
    int left;
    ~LeaveElement() { descent.erase(left); }
  } leave{onDescent, element};
  ZORMathTransformation placement;
  // Without stored coefficients the placement keeps its default-constructed value.
  if (double* coef = adresc(element, 2)) placement.SetCoef(coef);
  model->Refresh();
  const int child = lecpa2(element, 1);
  if (child == 0) return fail();
  ZORBaseUnknown* boundRaw = KELDOBindInterface(child, "ZORBaseUnknown", model);
  if (!boundRaw) return fail();
  ZORBaseUnknown_var bound(boundRaw);
  // The raw reference from the bind is dropped only once the handle holds the object; the other
  // way round the object could disappear in between.
  boundRaw->Release();
  ZORIContainer_var container(bound);
  if (!container) return fail();
  ZORListValZORBaseUnknown_var* subs = nullptr;
  if (!ZOR_SUCCEEDED(container->ListMembers("ZORIContainer", subs)) || !subs) return fail();
  std::unique_ptr<ZORListValZORBaseUnknown_var> subsOwner(subs);
  bool walkFailed = false;
  for (int s = 1; s <= subs->Size(); ++s) {
    ZORIContainer_var sub((*subs)[s]);
    if (!sub) continue;
    ZORListValZORBaseUnknown_var* members = nullptr;
    if (!ZOR_SUCCEEDED(sub->ListMembers("ZORBaseUnknown", members)) || !members) continue;
    std::unique_ptr<ZORListValZORBaseUnknown_var> membersOwner(members);
    for (int i = 1; i <= members->Size(); ++i) {
      ZORBaseUnknown_var member = (*members)[i];
      if (!member) continue;
      if (member->IsAKindOf("ZOR_28_1")) {
        ZORListPtrZORBody* inner = nullptr;
        ZORRawCollPV* innerPlacements = nullptr;
        // A failed branch does not end the loops, but it makes the whole walk fail at the end. A
        // caller gets the complete set of bodies or none, never a part of it.
        if (CollectModelBodiesIn(member, &inner, &innerPlacements, onDescent) != S_OK) {
          walkFailed = true;
          continue;
        }
        // References and placements move to the outer lists as they are, with no further AddRef or
        // copy. That is why only the two inner collections are deleted and not their contents.
        for (int k = 1; k <= inner->Size(); ++k) {
          outBodies->Append((*inner)[k]);
          outPlacements->Append((*innerPlacements)[k]);
        }
        delete inner;
        delete innerPlacements;
      } else {
        ZORBody_var body(member);
        if (body) {
          ZORBody* raw = body;
          raw->AddRef();
          outBodies->Append(raw);
          // Each body gets its own copy of the element's placement, since DeletePlacements later
          // deletes the entries one by one.
          outPlacements->Append(new ZORMathTransformation(placement));
        }
      }
    }
  }
  if (walkFailed) return fail();
  *bodies = outBodies.release();
  *placements = outPlacements.release();
  return S_OK;
}
}  // namespace

// ============================================== topology of highest dimension
int GetHighDimTopoInBody(const ZORBody_var& body, int& dimension) {
  // A null body leaves dimension unchanged, whereas a body without suitable cells sets it to 0.
  // Both return 0.
  if (!body) return 0;
  dimension = DimensionOf(body);
  return dimension >= 1 ? 1 : 0;
}

int GetHighDimTopoInBody(const ZORIBodyRequest_var& request, int& dimension) {
  if (!request) return 0;
  int best = 0, found = 0;
  ZORListValZORBaseUnknown_var results;
  // The results are read for the fixed label " ", not for the current view label as in
  // GetAllBodiesTopoInBody. Hidden entries are not filtered out either.
  if (ZOR_SUCCEEDED(request->GetResults(ZORUnicodeString(" "), results))) {
    for (int i = 1; i <= results.Size(); ++i) {
      std::unique_ptr<ZORListValZORBaseUnknown_var> related(RelatedBodies(results[i]));
      if (!related) continue;
      for (int k = 1; k <= related->Size(); ++k)
        if (ZORBody_var body((*related)[k]); body && Consider(DimensionOf(body), best, found)) {
          dimension = best;
          return 1;
        }
    }
  }
  dimension = best;
  return found;
}

int GetHighDimTopoInPart(const ZORIPrtPart_var& part, int allBodies, int& dimension) {
  if (!part) return 0;
  int best = 0, found = 0;
  ZORListValZORBaseUnknown_var list;
  if (PartBodyList(part, allBodies, list)) {
    for (int i = 1; i <= list.Size(); ++i) {
      ZORIBodyRequest_var request(list[i]);
      if (!request) continue;
      int d = 0;
      // Only bodies that report a dimension are considered. The loop breaks at the first 3, since
      // nothing can exceed it.
      if (GetHighDimTopoInBody(request, d) && Consider(d, best, found)) break;
    }
  }
  dimension = best;
  return found;
}

int GetHighDimTopoInLinkable(const ZORILinkableObject_var& object, int& dimension) {
  if (!object) return 0;
  ZORBaseUnknown_var containerObject(ZORGetLinkableContainer(object));
  if (!containerObject) return 0;
  int best = 0, found = 0;
  ZORIContainer_var container(containerObject);
  ZORListValZORBaseUnknown_var* subs = nullptr;
  if (container && ZOR_SUCCEEDED(container->ListMembers("ZORIContainer", subs)) && subs) {
    std::unique_ptr<ZORListValZORBaseUnknown_var> subsOwner(subs);
    bool done = false;
    // The containers are walked from last to first. The order does not change the highest
    // dimension, only how soon a 3 ends the search.
    for (int s = subs->Size(); s >= 1 && !done; --s) {
      ZORIContainer_var sub((*subs)[s]);
      ZORListValZORBaseUnknown_var* members = nullptr;
      if (!sub || !ZOR_SUCCEEDED(sub->ListMembers("ZORBaseUnknown", members)) || !members) continue;
      std::unique_ptr<ZORListValZORBaseUnknown_var> membersOwner(members);
      for (int i = 1; i <= members->Size() && !done; ++i) {
        ZORBaseUnknown_var member = (*members)[i];
        if (member && member->IsAKindOf("ZOR_28_1")) {
          ZORListPtrZORBody* walk = nullptr;
          ZORRawCollPV* walkPlacements = nullptr;
          if (CollectModelBodies(member, &walk, &walkPlacements) == S_OK) {
            // The flag ends the loop instead of a return, so the bodies and placements of the walk
            // are still freed below when a volume is found.
            for (int k = 1; k <= walk->Size() && !done; ++k)
              done = Consider(DimensionOf(ZORBody_var((*walk)[k])), best, found);
            ReleaseBodies(walk);
            delete walk;
            DeletePlacements(walkPlacements);
          }
        } else if (ZORBody_var body(member); body) {
          done = Consider(DimensionOf(body), best, found);
        }
      }
    }
  }
  dimension = best;
  return found;
}

int GetHighDimTopoInProduct(const ZORIProduct_var& product, int allBodies, int& dimension) {
  if (!product) return 0;
  dimension = 0;
  ZORIProductInSession_var session(product);
  ZORILinkableObject_var shape(session ? ZORBaseUnknown_var(session->GetShapeObject())
                                       : ZORBaseUnknown_var());
  if (!shape) return 0;
  // A shape that is a part is searched through its bodies; any other shape goes through its
  // container. allBodies matters only for the part.
  if (ZORIPrtPart_var part(shape); part) return GetHighDimTopoInPart(part, allBodies, dimension);
  return GetHighDimTopoInLinkable(shape, dimension);
}
