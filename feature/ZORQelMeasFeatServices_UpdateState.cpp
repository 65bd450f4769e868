// Update state of measures: whether the features a measure watches, and its
// reference axis system, still carry the update stamps stored when the
// measure was last computed. Nothing is cached: every check reads the stored
// attributes and the features' current stamps.
#include <vector>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelFeaturePaths.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRedraw.h"

namespace {

// The paths of a selection list, released when the check returns.
struct OwnedPaths {
  ZORListPtrZORPathElement list;
  ~OwnedPaths() {
    for (int i = 1; i <= list.Size(); ++i)
      if (ZORPathElement* p = list[i]) p->Release();
  }
  int Size() const { return list.Size(); }
  ZORPathElement* operator[](int i) const { return list[i]; }
  std::vector<ZORPathElement*> Array() const {
    std::vector<ZORPathElement*> a;
    for (int i = 1; i <= list.Size(); ++i) a.push_back(list[i]);
    return a;
  }
};

using ZORQelFeaturePaths::WatchedFeature;

// The state of a measure's reference axis system from its stored stamp and
// feature and its path (`pathRead` false where the path could not be read).
// Gives 2 where the path is lost though a stamp was stored, else S_OK.
ZORResult AxisSystemState(int stamp, const ZORISpecObject_var& feature, bool pathRead,
                          ZORPathElement* path, ZORMeasUpdateState& state) {
  if (!pathRead && stamp != 0) {
    state = ZORMeasBroken;
    return 2;
  }
  if (stamp == 0) {
    state = ZORMeasNoStamps;
  } else if (!!feature) {
    if (feature->GetUpdateStamp() != stamp) state = ZORMeasNotUpToDate;
  } else {
    // Older measures keep no axis-system feature: the feature that watches
    // the axis system is the first one above the path's leaf.
    ZORISpecObject_var watched = WatchedFeature(path);
    if (!!watched && (stamp == -1 || watched->GetUpdateStamp() != stamp))
      state = ZORMeasNotUpToDate;
  }
  return S_OK;
}

// Stores the measure's shown-elements status into the process-wide option
// that the hidden-element tests and later computations follow.
void StoreShownStatus(int status) {
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = status;
}

// Whether a path runs through a hidden element.
bool AnyHidden(const OwnedPaths& paths) {
  for (int i = 1; i <= paths.Size(); ++i)
    if (paths[i] && ZORQelPathUtilsIn::IsHiddenInPathElement(paths[i])) return true;
  return false;
}

// The comparison shared by both kinds of measure. `stamps` are the stored
// stamps (refreshed in place with input 4), `features` the stored features.
void CompareStamps(ZORBaseUnknown* measure, const OwnedPaths& paths, ZORRawCollInt& stamps,
                   ZORListValZORISpecObject_var& features, bool refresh, bool pathWise,
                   ZORMeasUpdateState& state, int& lastRefreshed) {
  const int n = paths.Size();
  const int s = stamps.Size();
  const int m = features.Size();
  ZORISpecObject_var self(measure);
  auto differs = [&](int j, int current) {
    if (stamps[j] == current) return false;
    if (refresh) {
      stamps[j] = current;
      lastRefreshed = current;
      return false;
    }
    state = ZORMeasNotUpToDate;
    return true;
  };
  for (int i = 1; i <= n; ++i) {
    if (s == m) {
      for (int j = 1; j <= s; ++j) {
        ZORISpecObject_var feature = features[j];
        if (!feature) continue;
        const int current = feature->GetUpdateStamp();
        if (stamps[j] != current) {
          if (differs(j, current)) break;
          continue;
        }
        if (feature->IsUpToDate(nullptr)) continue;
        if (ZORQelPathUtilsIn::IsLeafInSketch(paths[i]) && !!self && !self->IsUpToDate(nullptr)) {
          state = ZORMeasNotUpToDate;
          self->SetUpToDate(0);
          ZORQelRedraw(measure);
          break;
        }
      }
    } else if (pathWise && i <= s) {
      ZORISpecObject_var feature = WatchedFeature(paths[i]);
      if (!feature) continue;
      differs(i, feature->GetUpdateStamp());
    }
  }
}

// The overall state of a measure from the states of its selection and of its
// axis system: the selection decides, except that an up-to-date selection
// with a changed or broken axis system reads not up to date.
ZORMeasUpdateState CombinedState(ZORMeasUpdateState selection, ZORMeasUpdateState axisSystem) {
  switch (selection) {
    case ZORMeasUpToDate:
      return (axisSystem == ZORMeasNotUpToDate || axisSystem == ZORMeasBroken) ? ZORMeasNotUpToDate
                                                                                : ZORMeasUpToDate;
    case ZORMeasNotUpToDate:
    case ZORMeasNoStamps:
    case ZORMeasBroken:
      return selection;
    default:
      return ZORMeasUpToDate;
  }
}

}  // namespace

// ---------------------------------------------------------------- inertia measure

ZORResult ZORQelMeasFeatServices::CheckMeasureUpdateState(ZORISiMeasureInertia_var& measure,
                                                          ZORMeasUpdateState& state,
                                                          int noSelfCheck) {
  const bool refresh = state == ZORMeasRefreshStamps;
  state = ZORMeasUpToDate;
  // A null measure has no self test to ask: it fails at once.
  if (!measure) return E_FAIL;
  ZORResult rc = E_FAIL;
  int lastRefreshed = -1;

  OwnedPaths paths;
  const bool pathsRead = ZOR_SUCCEEDED(GetSelectionList(measure, paths.list));
  ZORListValZORISpecObject_var features;
  bool featuresRead = ZOR_SUCCEEDED(GetSpecObjList(measure, features));
  if (features.Size() == 0 && pathsRead) {
    // Measures saved without a feature list get one.
    std::vector<ZORPathElement*> array = paths.Array();
    SetSpecObjList(measure, array.data(), static_cast<int>(array.size()));
    ZORListValZORISpecObject_var again;
    if (ZOR_SUCCEEDED(GetSpecObjList(measure, again))) {
      features = again;
      featuresRead = true;
    }
  }
  ZORRawCollInt stamps;
  GetUpdateStampList(measure, stamps);
  const int s = stamps.Size();

  int shown = 0;
  GetMeasShownElemsStatus(measure, shown);
  StoreShownStatus(shown);
  if (shown == 1 && pathsRead && AnyHidden(paths)) {
    state = ZORMeasBroken;
    return S_OK;
  }

  if (!featuresRead) {
    if (s > 0) {
      state = ZORMeasBroken;
      return 2;
    }
    state = ZORMeasNoStamps;
  } else if (s == 0) {
    state = ZORMeasNoStamps;
  } else if (paths.Size() > 0) {
    rc = S_OK;
    CompareStamps(measure, paths, stamps, features, refresh, true, state, lastRefreshed);
  }

  if (refresh && lastRefreshed > 0) SetUpdateStampList(measure, stamps);

  if (noSelfCheck == 0 && state == ZORMeasUpToDate) {
    ZORISpecObject_var self(measure);
    if (!!self && !self->IsUpToDate(nullptr)) state = ZORMeasNotUpToDate;
  }
  return rc;
}

ZORResult ZORQelMeasFeatServices::CheckMeasureASUpdateState(ZORISiMeasureInertia_var& measure,
                                                            ZORMeasUpdateState& state) {
  state = ZORMeasUpToDate;
  if (!measure) return E_FAIL;
  int stamp = 0;
  GetUpdateStampAxisSystem(measure, stamp);
  ZORISpecObject_var feature;
  GetSpecObjAxisSystem(measure, feature);
  ZORPathElement_var path(new ZORPathElement());
  path->Release();
  const bool pathRead = ZOR_SUCCEEDED(measure->GetASystemPathElem(path));
  return AxisSystemState(stamp, feature, pathRead, path, state);
}

ZORResult ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(ZORISiMeasureInertia_var& measure,
                                                                 ZORMeasUpdateState& overall,
                                                                 ZORMeasUpdateState& selection,
                                                                 ZORMeasUpdateState& axisSystem,
                                                                 int noSelfCheck) {
  overall = selection = axisSystem = ZORMeasUpToDate;
  if (!measure) return E_FAIL;
  ZORMeasUpdateState sel = ZORMeasUpToDate;
  if (CheckMeasureUpdateState(measure, sel, noSelfCheck) >= 0) selection = sel;
  ZORMeasUpdateState as = ZORMeasUpToDate;
  if (CheckMeasureASUpdateState(measure, as) >= 0) axisSystem = as;

  overall = CombinedState(selection, axisSystem);
  if (overall == ZORMeasBroken) {
    // A measure made on an assembly is not broken while a part of it is
    // edited in place.
    ZORPathElement_var active(new ZORPathElement());
    active->Release();
    if (ZOR_SUCCEEDED(ZORQelPathUtilsIn::GetUIActivePathElement(*active))) {
      active->InitToLeafElement();
      ZORBaseUnknown* leaf = active->NextFatherElement();
      if (leaf && leaf->IsAKindOf("MechanicalPart")) {
        ZORPathElement_var first(new ZORPathElement());
        first->Release();
        if (ZOR_SUCCEEDED(GetFirstSelectionPath(measure, first))) {
          first->InitToTopElement();
          ZORBaseUnknown* top = first->NextChildElement();
          if (top && top->IsAKindOf("ASMPRODUCT")) overall = ZORMeasUpToDate;
        }
      }
    }
  }
  return S_OK;
}

// ---------------------------------------------------------------- generic measure

ZORResult ZORQelMeasFeatServices::CheckMeasureUpdateState(ZORISiMeasure_var& measure,
                                                          ZORMeasUpdateState& state) {
  const bool refresh = state == ZORMeasRefreshStamps;
  state = ZORMeasUpToDate;
  if (!measure) return E_FAIL;
  ZORResult rc = E_FAIL;
  int lastRefreshed = -1;

  ZORRawCollInt stamps;
  int s1 = 0;
  if (ZOR_SUCCEEDED(GetUpdateStampList_i(1, measure, stamps))) {
    s1 = stamps.Size();
    GetUpdateStampList_i(2, measure, stamps);
  }
  const int s = stamps.Size();
  ZORListValZORISpecObject_var features;
  if (ZOR_SUCCEEDED(GetSpecObjList_i(1, measure, features))) GetSpecObjList_i(2, measure, features);
  OwnedPaths paths;
  const bool pathsRead = ZOR_SUCCEEDED(GetSelections(measure, paths.list));
  const int n = paths.Size();

  int shown = 0;
  GetMeasShownElemsStatus(measure, shown);
  StoreShownStatus(shown);
  if (shown == 1 && pathsRead && AnyHidden(paths)) {
    state = ZORMeasBroken;
    return S_OK;
  }

  if (!pathsRead) {
    state = s > 0 ? ZORMeasBroken : ZORMeasNoStamps;
  } else if (s == 0) {
    state = ZORMeasNoStamps;
  } else if (n > 0) {
    rc = S_OK;
    const bool pathWise = s == n;
    CompareStamps(static_cast<ZORISiMeasure*>(measure), paths, stamps, features, refresh, pathWise, state,
                  lastRefreshed);
  }

  if (refresh && lastRefreshed > 0) {
    ZORRawCollInt first, second;
    for (int j = 1; j <= s; ++j) (j <= s1 ? first : second).Append(stamps[j]);
    SetUpdateStampList_i(1, measure, first);
    if (second.Size() > 0) SetUpdateStampList_i(2, measure, second);
  }
  return rc;
}

ZORResult ZORQelMeasFeatServices::CheckMeasureASUpdateState(ZORISiMeasure_var& measure,
                                                            ZORMeasUpdateState& state) {
  state = ZORMeasUpToDate;
  if (!measure) return E_FAIL;
  int stamp = 0;
  GetUpdateStampAxisSystem(measure, stamp);
  ZORISpecObject_var feature;
  GetSpecObjAxisSystem(measure, feature);
  ZORPathElement_var path(new ZORPathElement());
  path->Release();
  const bool pathRead = ZOR_SUCCEEDED(measure->GetAxisSystemPath(path));
  return AxisSystemState(stamp, feature, pathRead, path, state);
}

ZORResult ZORQelMeasFeatServices::CheckMeasureUpdateState(ZORISiMeasure_var& measure,
                                                          ZORMeasUpdateState& overall,
                                                          ZORMeasUpdateState& selection,
                                                          ZORMeasUpdateState& axisSystem) {
  overall = selection = axisSystem = ZORMeasUpToDate;
  if (!measure) return E_FAIL;
  CheckMeasureUpdateState(measure, selection);
  if (CheckMeasureASUpdateState(measure, axisSystem) < 0) axisSystem = ZORMeasBroken;
  overall = CombinedState(selection, axisSystem);
  return S_OK;
}

// ---------------------------------------------------------------- either kind

ZORResult ZORQelMeasFeatServices::CheckMeasureUpdateState(ZORBaseUnknown* object,
                                                          ZORMeasUpdateState& state) {
  if (!object) return E_FAIL;
  ZORISiMeasure_var generic(object);
  if (!!generic) {
    state = ZORMeasUpToDate;
    ZORMeasUpdateState selection, axisSystem;
    CheckMeasureUpdateState(generic, state, selection, axisSystem);
    return S_OK;
  }
  ZORISiMeasureInertia_var inertia(object);
  if (!!inertia) return CheckMeasureUpdateState(inertia, state, 0);
  return E_FAIL;
}

ZORResult ZORQelMeasFeatServices::SetMeasureNotUptodate(ZORISpecObject_var& measure) {
  if (!measure) return E_FAIL;
  measure->SetUpToDate(0);
  ZORISiMeasure_var generic(measure);
  if (!!generic) {
    ZORRawCollInt stamps;
    GetUpdateStampList_i(1, generic, stamps);
    if (stamps.Size() > 0) {
      stamps[1] = -1;
      SetUpdateStampList_i(1, generic, stamps);
    }
    return S_OK;
  }
  ZORISiMeasureInertia_var inertia(measure);
  if (!!inertia) {
    ZORRawCollInt stamps;
    GetUpdateStampList(inertia, stamps);
    // An empty list has no first stamp to mark; the flag alone says it.
    if (stamps.Size() > 0) {
      stamps[1] = -1;
      SetUpdateStampList(inertia, stamps);
    }
  }
  return S_OK;
}
