// SEAM (weak definitions): minimal forms of the update-state checks and of
// the published-parameter update that the build and the container update
// call. The full operations live with the update state and the parameters of
// the measure; at link time their definitions replace these.
#include "ZORMeasureInertia_Impl.h"
#include "ZORQelMeasFeatServices.h"

namespace {

// Stored stamps against the current stamps of the watched features.
ZORMeasUpdateState SelectionState(ZORISiMeasureInertia_var& measure) {
  // Stamps and features are paired by position, both counted from 1, so a different number of them
  // already means the measure is stale.
  ZORRawCollInt stamps;
  ZORListValZORISpecObject_var features;
  ZORQelMeasFeatServices::GetUpdateStampList(measure, stamps);
  // Tested before the features are read: a measure without stamps answers ZORMeasNoStamps even
  // when its features cannot be read.
  if (stamps.Size() == 0) return ZORMeasNoStamps;
  if (ZOR_FAILED(ZORQelMeasFeatServices::GetSpecObjList(measure, features))) return ZORMeasBroken;
  if (features.Size() != stamps.Size()) return ZORMeasNotUpToDate;
  for (int i = 1; i <= stamps.Size(); ++i) {
    ZORISpecObject_var f = features[i];
    if (!!f && f->GetUpdateStamp() != stamps[i]) return ZORMeasNotUpToDate;
  }
  return ZORMeasUpToDate;
}

ZORMeasUpdateState AxisState(ZORISiMeasureInertia_var& measure) {
  int stamp = 0;
  ZORQelMeasFeatServices::GetUpdateStampAxisSystem(measure, stamp);
  // A stamp of 0 stands for no stamp recorded, and the axis feature is then not looked up at all.
  if (stamp == 0) return ZORMeasNoStamps;
  ZORISpecObject_var feature;
  if (ZOR_FAILED(ZORQelMeasFeatServices::GetSpecObjAxisSystem(measure, feature)) || !feature)
    return ZORMeasBroken;
  return feature->GetUpdateStamp() != stamp ? ZORMeasNotUpToDate : ZORMeasUpToDate;
}

}  // namespace

__attribute__((weak)) ZORResult ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(
    ZORISiMeasureInertia_var& measure, ZORMeasUpdateState& overall, ZORMeasUpdateState& selection,
    ZORMeasUpdateState& axisSystem, int noSelfCheck) {
  overall = selection = axisSystem = ZORMeasUpToDate;
  if (!measure) return E_FAIL;
  selection = SelectionState(measure);
  axisSystem = AxisState(measure);
  // The measure's own flag is consulted only when the stamps agree and the caller has not switched
  // this off. It must come before the next step, which turns missing stamps into up to date; a
  // measure without stamps is therefore not judged by its own flag.
  if (selection == ZORMeasUpToDate && noSelfCheck == 0) {
    ZORISpecObject_var self(measure);
    if (!!self && !self->IsUpToDate()) selection = ZORMeasNotUpToDate;
  }
  if (selection == ZORMeasNoStamps) selection = ZORMeasUpToDate;
  switch (selection) {
    case ZORMeasUpToDate:
      // Missing axis stamps do no harm here, but a broken axis lowers the overall state only to
      // not up to date. With selection up to date and axis ZORMeasBroken, overall is
      // ZORMeasNotUpToDate while axisSystem still says ZORMeasBroken.
      overall = axisSystem == ZORMeasNotUpToDate || axisSystem == ZORMeasBroken
                    ? ZORMeasNotUpToDate
                    : ZORMeasUpToDate;
      break;
    default:
      overall = selection;
  }
  return S_OK;
}

__attribute__((weak)) ZORResult ZORQelMeasFeatServices::CheckMeasureUpdateState(
    ZORBaseUnknown* object, ZORMeasUpdateState& state) {
  ZORISiMeasure_var generic(object);
  if (!!generic) {
    state = ZORMeasUpToDate;
    return S_OK;
  }
  ZORISiMeasureInertia_var inertia(object);
  if (!inertia) return E_FAIL;
  state = SelectionState(inertia);
  if (state == ZORMeasUpToDate) {
    ZORISpecObject_var self(inertia);
    if (!!self && !self->IsUpToDate()) state = ZORMeasNotUpToDate;
  }
  // Unlike CheckMeasureInertiaUpdateState, missing stamps are a failure here, though state still
  // carries ZORMeasNoStamps.
  return state == ZORMeasNoStamps ? E_FAIL : S_OK;
}

__attribute__((weak)) ZORResult ZORQelMeasFeatServices::SetMeasureNotUptodate(
    ZORISpecObject_var& measure) {
  if (!measure) return E_FAIL;
  measure->SetUpToDate(0);
  ZORISiMeasureInertia_var inertia(measure);
  if (!inertia) return S_OK;
  ZORRawCollInt stamps;
  GetUpdateStampList(inertia, stamps);
  if (stamps.Size() == 0) return S_OK;
  // One differing stamp is enough for SelectionState, and keeping the count leaves the list
  // matched to the features: {4, 7} becomes {-1, 7}.
  stamps[1] = -1;
  SetUpdateStampList(inertia, stamps);
  return S_OK;
}

__attribute__((weak)) ZORResult ZORMeasureInertia_Impl::UpdateParameters(
    int, int, double, double, double, double, const double*, const double*, const double*,
    const double*, const double*, const double*, const double*, const double*, int, int) {
  return S_OK;
}
