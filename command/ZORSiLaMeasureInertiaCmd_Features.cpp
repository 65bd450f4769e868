// The measure features of the inertia command: the measure made for each
// measurement, the temporary measures kept or removed at the end of the
// command, and the edited measure read back instead of measuring.
//
// Values go to and come from a measure in SI units; matrices as six values
// XX, YY, ZZ, XY, XZ, YZ; principal axes as nine values, axis after axis (the
// columns of the principal-axes matrix); an axis system as twelve values, its
// three directions then its origin (mm).
#include "ZORSiLaMeasureInertiaCmd.h"

#include <algorithm>
#include <vector>

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelSixValues.h"
#include "feature/LifeCycleObject.h"
#include "feature/ZORIStructureAnalyse.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathAxis.h"
#include "measure/ZORIMeasureMechanicalServices.h"
#include "path/ZORListPtrZORPathElement.h"
#include "path/ZORPathElement.h"

namespace {

// The values of a result as a measure stores them.
struct StoredValues {
  int nbEquiv = 0;
  int itemType = 5;
  int granularity = 1;
  double area = 0, volume = 0, density = 0, mass = 0;
  double cofg[3] = {0, 0, 0}; // m
  double matG[6] = {0, 0, 0, 0, 0, 0};
  double matO[6] = {0, 0, 0, 0, 0, 0};
  double matAS[6] = {0, 0, 0, 0, 0, 0};
  double moments[3] = {0, 0, 0};
  double axes[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  double boxO[3] = {0, 0, 0}; // m
  double boxL[3] = {0, 0, 0}; // m
};

// Copies every value out of the result in one go, so creating a measure and updating one start
// from the same layout. The item type comes from the caller because creation may force 8 for a 2D
// measurement, while an update passes the result's own type.
StoredValues ReadResult(const ZORMeasureInertiaAssembly& r, int itemType) {
  StoredValues v;
  v.nbEquiv = r.GetNbOfEquivalent();
  v.itemType = itemType;
  v.granularity = r.GetGranularityMode();
  v.area = r.GetArea();
  v.volume = r.GetVolume();
  v.density = r.GetDensity();
  v.mass = r.GetMass();
  r.GetInertiaCenter().GetCoord(v.cofg);
  ZORQelSixValues::FromMatrix(r.GetInertiaMatrix(), v.matG);
  ZORQelSixValues::FromMatrix(r.GetInertiaMatrixO(), v.matO);
  ZORQelSixValues::FromMatrix(r.GetInertiaMatrixAS(), v.matAS);
  r.GetMoment(v.moments);
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  // Columns are numbered from 1 and the array from 0: for k = 1, column 2 lands in axes[3] to
  // axes[5]. LoadFromFeature undoes this layout when it rebuilds the matrix.
  for (int k = 0; k < 3; ++k)
    axes.GetColumn(k + 1).GetCoord(&v.axes[3 * k]);
  r.GetBoundingBoxOrigin(v.boxO);
  r.GetBoundingBoxLength(v.boxL);
  return v;
}

// Handles on different interfaces of one object need not hold equal pointers, so the comparison
// goes through GetImpl(0). A null on either side never matches, not even another null.
bool SameObject(ZORBaseUnknown* a, ZORBaseUnknown* b) {
  return a && b && a->GetImpl(0) == b->GetImpl(0);
}

} // namespace

void ZORSiLaMeasureInertiaCmd::CustomizationFromDisplayFlags(const int flags[40], int list[13]) {
  // The principal axes (9) and the bounding box (10) both follow flag 7.
  static const int kFlagOfEntry[13] = {13, 0, 2, 1, 4, 5, 3, 8, 6, 7, 7, 10, 12};
  // For example, list[0] takes flags[13] and list[3] takes flags[1], while list[9] and list[10]
  // both take flags[7]. With a null flags array all thirteen entries are set to 0.
  for (int i = 0; i < 13; ++i)
    list[i] = flags ? flags[kFlagOfEntry[i]] : 0;
}

// Makes a new measure from result_ on each call, even when it replaces one: the new measure is
// created first and the previous one is removed afterwards, so a failed creation leaves the
// previous measure as it was.
ZORResult ZORSiLaMeasureInertiaCmd::CreateOrUpdateInertiaFeature(ZORPathElement** paths, int count,
                                                                 int replace) {
  if (!result_) return E_FAIL;
  // When none of these three conditions holds, the previous measure stays in temporaryMeasures_,
  // and EndFeatures decides what becomes of it.
  const bool releasePrevious = keepState_ == 0 || selectionKind_ == 3 || replace == 1;
  const StoredValues v = ReadResult(*result_, is2D_ == 1 ? 8 : result_->GetItemType());

  // Without a reference axis system the measure gets unit directions at the origin. With one, the
  // origin is passed in mm as it is held, unlike the centre of gravity and the box, which are in
  // metres.
  double aSystem[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  if (referenceAxisSystem_) {
    referenceAxisSystem_->GetFirstDirection().GetCoord(&aSystem[0]);
    referenceAxisSystem_->GetSecondDirection().GetCoord(&aSystem[3]);
    referenceAxisSystem_->GetThirdDirection().GetCoord(&aSystem[6]);
    referenceAxisSystem_->GetOrigin().GetCoord(&aSystem[9]);
  }
  // Only types 2, 3 and 8 have a name. Any other, such as 5, passes an empty string to the
  // factory.
  const char* typeName = v.itemType == 2   ? "InertiaSurface"
                         : v.itemType == 3 ? "InertiaVolume"
                         : v.itemType == 8 ? "Inertia2DSurface"
                                           : "";
  // The dialog's display choices; none without a dialog.
  int displayFlags[40] = {};
  if (dialog_) dialog_->GetDisplayFlags(displayFlags);
  int customization[13];
  CustomizationFromDisplayFlags(displayFlags, customization);

  ZORISiMeasureInertia_var created;
  const ZORResult rc = CreateMeasureInertiaFeature(
      ZORUnicodeString(typeName), selectionName_, leafName_, paths, count, axisSystemPath_,
      v.nbEquiv, v.itemType, v.area, v.volume, v.density, v.mass, v.cofg, v.matG, v.moments, v.axes,
      v.boxO, v.boxL, v.matO, v.matAS, aSystem, customization, created, v.granularity);
  if (ZOR_FAILED(rc)) return rc;

  // This must come before currentMeasure_ is assigned, because the release works on
  // currentMeasure_ and would otherwise remove the measure just made.
  if (releasePrevious) ReleaseCurrentTemporaryFeature();
  if (!!created) {
    // The factory keeps a single selection itself; several are stored here,
    // on the measure made for them.
    if (count >= 2) {
      created->SetSelection(paths, count);
      created->RebuildSpecObjListAndSubscribe();
      ZORQelMeasureControllerServices::DeclareMeasureToVYXController(created->GetImpl(0));
    }
    currentMeasure_ = created;
    // Being in this list is what makes a measure temporary: ReleaseCurrentTemporaryFeature and
    // EndFeatures remove only measures found here, and ConfirmMeasure takes one out.
    temporaryMeasures_.Append(ZORISpecObject_var(created));
  }
  if (dialog_) dialog_->PushShownElemsStatus(created);
  return rc;
}

void ZORSiLaMeasureInertiaCmd::ReleaseCurrentTemporaryFeature() {
  // The measure replaced is the one of the last measurement, and only while
  // it is still temporary: a confirmed measure (it drives geometry) and the
  // measures kept before it are never removed here.
  if (!currentMeasure_) return;
  ZORISpecObject_var feature(currentMeasure_);
  // RemoveValue both tests and updates: a return of 0 means the measure was not in the temporary
  // list, so it is kept and currentMeasure_ stays set.
  if (!feature || temporaryMeasures_.RemoveValue(feature) == 0) return;
  // A second handle is needed because currentMeasure_ is emptied before the removal, and the
  // dialog is detached from the measure before it goes.
  ZORISiMeasureInertia_var measure = currentMeasure_;
  // Nothing is written into a removed measure any more.
  currentMeasure_ = ZORISiMeasureInertia_var();
  if (dialog_) dialog_->SetEditedMeasure(ZORISiMeasureInertia_var());
  RemoveTemporaryFeature(measure);
}

// Empties the caller's handle whether or not the removal succeeds, so anything that needs the
// measure must be done before the call. It doesn't touch temporaryMeasures_: both callers take the
// entry out of the list themselves. E_FAIL means the handle was empty or offers no life cycle
// interface.
ZORResult ZORSiLaMeasureInertiaCmd::RemoveTemporaryFeature(ZORISiMeasureInertia_var& measure) {
  ZORResult rc = E_FAIL;
  LifeCycleObject_var lifeCycle(measure);
  if (!!measure && !!lifeCycle) {
    lifeCycle->remove(0);
    rc = S_OK;
  }
  measure = ZORISiMeasureInertia_var();
  return rc;
}

// Settles the measures when the command ends, in three steps: the current one is dropped if
// keepState_ is 0, the remaining temporary ones are removed if notConfirmed_ is set, and a
// surviving current measure then has its dependants updated.
void ZORSiLaMeasureInertiaCmd::EndFeatures() {
  if (keepState_ == 0) ReleaseCurrentTemporaryFeature();
  // Read after the release above, which empties currentMeasure_ when it removes the measure. A
  // confirmed measure survives that call, so the flag is then false.
  bool currentRemoved = !currentMeasure_;
  if (notConfirmed_) {
    // Positions start at 1 and the loop runs downwards, so taking out position i doesn't shift the
    // entries still to be visited: three entries are handled as 3, 2, 1.
    for (int i = temporaryMeasures_.Size(); i >= 1; --i) {
      ZORISpecObject_var entry = temporaryMeasures_[i];
      temporaryMeasures_.RemovePosition(i);
      ZORISiMeasureInertia_var measure(entry);
      if (!measure) continue;
      // The comparison has to precede the removal, which empties measure. The loop leaves
      // currentMeasure_ itself set, so this flag alone keeps the code below from using a measure
      // that has just been removed.
      if (SameObject(measure, currentMeasure_)) currentRemoved = true;
      RemoveTemporaryFeature(measure);
    }
  }
  // The kept measure of the last measurement brings what depends on it up to
  // date; a measure removed above is left alone.
  if (currentRemoved || keepState_ != 1) return;
  ZORIStructureAnalyse_var structure(currentMeasure_);
  if (!!structure) {
    ZORListValZORBaseUnknown_var children;
    structure->ListChildren("ZORISpecObject", children);
    ZORIMeasureMechanicalServices_var mechanical(currentMeasure_);
    // Reached only when the measure has at least one child and offers the mechanical services.
    if (children.Size() > 0 && !!mechanical) mechanical->UpdateDependants();
  }
  if (notConfirmed_ == 0) {
    ZORISpecObject_var feature(currentMeasure_);
    ZORQelMeasFeatServices::UpdateMeasureOnOKCommand(feature);
  }
}

// Restores the command's state from a stored measure: names, selection, reference axis system and
// result_. The values are first read into locals, then the members that own memory are freed and
// replaced. With a result_ present, the returned code is that of the granularity read.
ZORResult ZORSiLaMeasureInertiaCmd::LoadFromFeature(ZORISiMeasureInertia_var& measure) {
  if (!measure) return E_FAIL;
  measure->GetLeafName(leafName_);

  // The stored selections; the list hands over one reference per path.
  ZORListPtrZORPathElement stored;
  const ZORResult selectionRead = measure->GetSelectionList(stored);
  std::vector<ZORPathElement*> selections;
  for (int i = 1; i <= stored.Size(); ++i)
    if (stored[i]) selections.push_back(stored[i]);
  // Null entries have been dropped by now, so the count is that of usable paths. One path gives
  // its own name, while none or several fall back on the product name stored in the measure.
  if (selections.size() == 1)
    selectionName_ = ZORQelPathUtilsIn::GetPathElementName(selections[0], 0);
  else
    measure->GetProductName(selectionName_);

  int nbEquiv = 0, itemType = 5;
  measure->GetNbEquiv(nbEquiv);
  measure->GetItemType(itemType);
  if (itemType == 8) is2D_ = 1;

  double area = 0, volume = 0, density = 0, mass = 0;
  measure->GetArea(area);
  measure->GetVolume(volume);
  measure->GetDensity(density);
  measure->GetMass(mass);
  double g[3] = {0, 0, 0};
  measure->GetCoFG(g[0], g[1], g[2]);
  double matG[6] = {}, matO[6] = {}, matAS[6] = {};
  measure->GetInertiaMat(matG[0], matG[1], matG[2], matG[3], matG[4], matG[5]);
  measure->GetInertiaMatO(matO[0], matO[1], matO[2], matO[3], matO[4], matO[5]);
  measure->GetInertiaMatAS(matAS[0], matAS[1], matAS[2], matAS[3], matAS[4], matAS[5]);
  ZORPathElement* axisSystemPath = new ZORPathElement();
  const ZORResult axisSystemRead =
      axisSystemPath ? measure->GetASystemPathElem(axisSystemPath) : E_FAIL;
  double aSystem[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  if (ZOR_FAILED(measure->GetASystemCoord(aSystem))) {
    // A failed read may have left some of the twelve values changed, so the unit axes are put back
    // in full.
    const double unit[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::copy(unit, unit + 12, aSystem);
  }
  double boxO[3] = {0, 0, 0}, boxL[3] = {0, 0, 0};
  measure->GetBoundBoxO(boxO[0], boxO[1], boxO[2]);
  measure->GetBoundBoxL(boxL[0], boxL[1], boxL[2]);

  double axes[9] = {}, moments[3] = {};
  // Axes and moments are useful only as a pair: if either read fails, the item below is built from
  // the inertia matrix alone.
  const bool principalRead =
      ZOR_SUCCEEDED(measure->GetInertiaAxis(axes[0], axes[1], axes[2], axes[3], axes[4], axes[5],
                                            axes[6], axes[7], axes[8])) &&
      ZOR_SUCCEEDED(measure->GetInertiaMoment(moments[0], moments[1], moments[2]));

  int granularity = 0;
  ZORResult rc = measure->GetGranularity(granularity);
  // Granularity 1 gives 0 here and any other value gives 1, including the initial 0.
  onlyMainBodies_ = granularity != 1 ? 1 : 0;

  // The old array is freed with its old count, so this must run before the count is reset. The new
  // count is set only once the copy has succeeded, which keeps the array and selectedCount_ in
  // step.
  if (selectedPaths_) ZORQelPathUtilsIn::DeleteTabPathElem(selectedPaths_, selectedCount_);
  selectedPaths_ = nullptr;
  selectedCount_ = 0;
  if (ZOR_SUCCEEDED(selectionRead) && !selections.empty() &&
      ZOR_SUCCEEDED(ZORQelPathUtilsIn::CopyTabPathElem(
          selections.data(), static_cast<int>(selections.size()), selectedPaths_)))
    selectedCount_ = static_cast<int>(selections.size());
  // The command now holds its own copies, so the references handed over by the list are given
  // back, whether or not the copy succeeded.
  for (ZORPathElement* path : selections)
    path->Release();

  delete referenceAxisSystem_;
  // The origin is stored last, at index 9, but the constructor takes it first. It stays in mm, as
  // references are held.
  referenceAxisSystem_ = new ZORMathAxis(ZORMathPoint(&aSystem[9]), ZORMathVector(&aSystem[0]),
                                         ZORMathVector(&aSystem[3]), ZORMathVector(&aSystem[6]));
  if (ZOR_SUCCEEDED(axisSystemRead)) {
    if (axisSystemPath_) ZORQelPathUtilsIn::DeletePathElem(&axisSystemPath_);
    ZORQelPathUtilsIn::CopyPathElem(axisSystemPath, &axisSystemPath_);
  }
  if (axisSystemPath) axisSystemPath->Release();

  ZORMeasureInertia item(selectionName_);
  ZORMathPoint G(g);
  const auto type = static_cast<ZORSiMeasureItemType>(itemType);
  if (principalRead) {
    ZORMath3x3Matrix principal;
    // Turns the axis-after-axis layout into rows: the second row is axes[1], axes[4], axes[7], the
    // Y components of the three axes.
    const double byRows[9] = {axes[0], axes[3], axes[6], axes[1], axes[4],
                              axes[7], axes[2], axes[5], axes[8]};
    principal.SetCoef(byRows);
    item.SetMeasureInertia(area, volume, mass, G, ZORQelSixValues::ToMatrix(matG), moments, principal, type, 0, 0,
                           nullptr, density);
  } else {
    item.SetMeasureInertiaAndUpdate(area, volume, mass, G, ZORQelSixValues::ToMatrix(matG), type, 0, 0, nullptr,
                                    density);
  }
  item.SetBoundingBoxOrigin(boxO);
  item.SetBoundingBoxLength(boxL);
  ZORMath3x3Matrix atO = ZORQelSixValues::ToMatrix(matO), inAS = ZORQelSixValues::ToMatrix(matAS);
  item.SetInertiaMatrixO(atO);
  item.SetInertiaMatrixAS(inAS);

  if (result_) {
    // The list is given its own heap copy because item is a local that ends with this method.
    result_->AppendMeasureInertiaToList(new ZORMeasureInertia(&item));
    result_->SetMeasureInertia(&item);
    result_->SetNbOfEquivalent(nbEquiv);
  } else {
    // Without a result_ the load fails, but the selection, names and reference axis system above
    // have already been replaced.
    rc = E_FAIL;
  }
  itemType_ = itemType;
  return rc;
}

// Writes the current result into the existing measure instead of making a new one, first as stored
// values in SI, then as published parameters. The reference axis system and the granularity are
// not written here.
ZORResult ZORSiLaMeasureInertiaCmd::WriteResultIntoFeature() {
  if (!currentMeasure_ || !result_) return E_FAIL;
  const StoredValues v = ReadResult(*result_, result_->GetItemType());
  ZORISiMeasureInertia_var& m = currentMeasure_;
  m->SetNbEquiv(v.nbEquiv);
  m->SetItemType(v.itemType);
  m->SetArea(v.area);
  m->SetVolume(v.volume);
  m->SetDensity(v.density);
  m->SetMass(v.mass);
  m->SetCoFG(v.cofg[0], v.cofg[1], v.cofg[2]);
  m->SetInertiaMat(v.matG[0], v.matG[1], v.matG[2], v.matG[3], v.matG[4], v.matG[5]);
  m->SetInertiaMatO(v.matO[0], v.matO[1], v.matO[2], v.matO[3], v.matO[4], v.matO[5]);
  m->SetInertiaMatAS(v.matAS[0], v.matAS[1], v.matAS[2], v.matAS[3], v.matAS[4], v.matAS[5]);
  m->SetBoundBoxO(v.boxO[0], v.boxO[1], v.boxO[2]);
  m->SetBoundBoxL(v.boxL[0], v.boxL[1], v.boxL[2]);
  m->SetInertiaAxis(v.axes[0], v.axes[1], v.axes[2], v.axes[3], v.axes[4], v.axes[5], v.axes[6],
                    v.axes[7], v.axes[8]);
  m->SetInertiaMoment(v.moments[0], v.moments[1], v.moments[2]);

  // The published parameters take lengths in millimetres.
  double cofgMm[3], boxOMm[3], boxLMm[3];
  // A centre at 0.25 m is published as 250. Only the centre and the box are converted; area,
  // volume, matrices and moments go on unchanged.
  for (int k = 0; k < 3; ++k) {
    cofgMm[k] = v.cofg[k] * 1000.0;
    boxOMm[k] = v.boxO[k] * 1000.0;
    boxLMm[k] = v.boxL[k] * 1000.0;
  }
  return UpdateMeasureInertiaParameters(m, v.nbEquiv, v.itemType, v.area, v.volume, v.density,
                                        v.mass, cofgMm, v.matG, v.moments, v.axes, boxOMm, boxLMm,
                                        v.matO, v.matAS);
}

// Takes the measure off the temporary list without changing it. From then on neither
// ReleaseCurrentTemporaryFeature nor the loop in EndFeatures will remove it. An empty handle is
// ignored.
void ZORSiLaMeasureInertiaCmd::ConfirmMeasure(const ZORISiMeasureInertia_var& measure) {
  if (!measure) return;
  ZORISpecObject_var feature(measure);
  if (!!feature) temporaryMeasures_.RemoveValue(feature);
}
