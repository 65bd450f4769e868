/*
 * Reads and writes the attributes in which generic and inertia measures keep their selections, the
 * features they watch, the update stamps of those features, their axis system and some flags. The
 * public calls get attribute keys through a short-lived Attrs and share helpers between the two
 * kinds of measure. A multi-selection is one flat list of links plus an index of cumulative end
 * positions, so both have to be written together. Adding a generic selection first repairs the
 * path, then stores its links and index, and finally appends the watched feature and its stamp.
 */
#include "ZORQelMeasFeatServices.h"

#include <string>
#include <vector>

#include "ZORQelFeaturePaths.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRegistration.h"
#include "feature/ZORIBRepAccess.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "object/ZORError.h"
#include "product/ZORDocument.h"

namespace {

ZOR_QEL_TRACE(servicesTrace);

using Keys = ZORKeySetZORSiMuStUpDocument;
using KeyAccessor = ZORSpecAttrKey* (*)(ZORISpecAttrAccess*);

void TraceLine(const char* text, int argument) {
  servicesTrace.Trace(std::string(text) + " " + std::to_string(argument));
}

// The attribute access of a measure, asked once per service and released
// when the service returns.
struct Attrs {
  ZORISpecAttrAccess_var access;
  explicit Attrs(ZORBaseUnknown* measure) : access(measure ? ZORISpecAttrAccess_var(measure) : nullptr) {}
  bool Ok() const { return !!access; }
  // Returns a null key when there is no access, so a caller that has tested the key has tested the
  // access too. The accessor's reference is released only after the handle has taken the key; the
  // reverse order could destroy it in between.
  ZORSpecAttrKey_var Key(KeyAccessor accessor) const {
    if (!access) return nullptr;
    ZORSpecAttrKey* key = accessor(access);
    ZORSpecAttrKey_var held(key);
    if (key) key->Release();
    return held;
  }
  // A null key reads as an empty list, here and in Ints, so a missing attribute and an empty one
  // look the same to callers.
  int Size(ZORSpecAttrKey* key) const { return key ? access->GetListSize(key) : 0; }
  std::vector<int> Ints(ZORSpecAttrKey* key) const {
    std::vector<int> v;
    if (key) access->GetListOfIntegers(key, v);
    return v;
  }
};

ZORBaseUnknown* Unknown(ZORISiMeasure* m) { return m; }

using ZORQelFeaturePaths::Leaf;
using ZORQelFeaturePaths::WatchedFeature;

// Appends the links at positions first..last of `key` to `path`; false when
// one is missing.
bool AppendLinks(const Attrs& a, ZORSpecAttrKey* key, int first, int last, ZORPathElement* path,
                 int& appended) {
  // An empty range returns true with a count of 0, so callers must test the count as well. On a
  // missing link the path keeps the elements already added.
  appended = 0;
  for (int i = first; i <= last; ++i) {
    ZORBaseUnknown* element = nullptr;
    if (ZOR_FAILED(a.access->GetLink(key, element, i)) || !element) return false;
    path->AddChildElement(element);
    // GetLink handed over a reference; it is dropped once the element is in the path.
    element->Release();
    ++appended;
  }
  return true;
}

// Appends the linkable elements of `path`, from the top, to `key`; the number appended.
int StoreLinkable(const Attrs& a, ZORSpecAttrKey* key, ZORPathElement* path) {
  // Elements that are not linkable are passed over, so the count can be smaller than the path's
  // length: four elements, one of them not linkable, give at most 3. The index must be built from
  // this count.
  int appended = 0;
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement()) {
    ZORILinkableObject_var linkable(e);
    if (!linkable) continue;
    if (ZOR_SUCCEEDED(a.access->AppendLink(key, e))) ++appended;
  }
  return appended;
}

// Path k of a multi-selection: positions (end of k-1) + 1 to end of k.
ZORResult ReadMultiSelPath(const Attrs& a, ZORSpecAttrKey* selection, ZORSpecAttrKey* index,
                           ZORPathElement* path, int k) {
  // With ends {3, 5, 9}, path 1 covers positions 1 to 3, path 2 covers 4 to 5 and path 3 covers 6
  // to 9. Two equal ends would describe a path without links, which is refused.
  if (!path || !selection || !index) return E_FAIL;
  std::vector<int> ends = a.Ints(index);
  if (k < 1 || k > static_cast<int>(ends.size())) return E_FAIL;
  int first = (k >= 2 ? ends[k - 2] : 0) + 1;
  int last = ends[k - 1];
  if (last < first) return E_FAIL;
  int appended = 0;
  if (!AppendLinks(a, selection, first, last, path, appended)) return E_FAIL;
  return appended > 0 ? S_OK : E_FAIL;
}

// Stores the end position of a path of `count` links. Position 0 appends after the last end; k
// from 1 writes entry k, counted from the end before it. With ends {3, 5} and a count of 4, k = 0
// appends 5 + 4 = 9, while k = 2 writes 3 + 4 = 7. Only that one entry is written. A count of 0
// clears the whole index and reports E_FAIL.
ZORResult AddIndexValue(const Attrs& a, ZORSpecAttrKey* index, int count, int k) {
  if (!index) return E_FAIL;
  if (count == 0) {
    a.access->UnsetValues(index);
    return E_FAIL;
  }
  std::vector<int> ends = a.Ints(index);
  const int n = static_cast<int>(ends.size());
  // One past the end is allowed: k = n + 1 still finds its predecessor at ends[n - 1]. Anything
  // higher would read outside the vector.
  if (k < 0 || k > n + 1) return E_FAIL;
  int previous = 0;
  if (k >= 2) previous = ends[k - 2];
  else if (k == 0 && n > 0) previous = ends[n - 1];
  return ZOR_SUCCEEDED(a.access->SetInteger(index, previous + count, k)) ? S_OK : E_FAIL;
}

// Clears first so that a single value remains. If the write fails, the attribute stays without a
// value.
ZORResult ClearAndStore(const Attrs& a, ZORSpecAttrKey* key, int value) {
  if (!key) return E_FAIL;
  a.access->UnsetValues(key);
  return ZOR_SUCCEEDED(a.access->SetInteger(key, value, 0)) ? S_OK : E_FAIL;
}

// An empty list is valid: it leaves the attribute empty and returns S_OK. The source collection
// counts from 1, the vector from 0.
ZORResult StoreIntList(const Attrs& a, ZORSpecAttrKey* key, const ZORRawCollInt& list) {
  if (!key) return E_FAIL;
  a.access->UnsetValues(key);
  std::vector<int> values;
  for (int i = 1; i <= list.Size(); ++i) values.push_back(list[i]);
  a.access->SetListOfIntegers(key, static_cast<int>(values.size()), values.data());
  return S_OK;
}

// On failure `out` is left as it was, so callers that reuse a handle must clear it themselves. On
// success the handle keeps its own reference and the one from GetSpecObject is released.
ZORResult ReadFeature(const Attrs& a, ZORSpecAttrKey* key, int index, ZORISpecObject_var& out) {
  ZORISpecObject* f = nullptr;
  if (!key || ZOR_FAILED(a.access->GetSpecObject(key, f, index)) || !f) return E_FAIL;
  out = f;
  f->Release();
  return S_OK;
}

// Axis-system services shared by both kinds of measure.
ZORResult GetAxisFeature(ZORBaseUnknown* m, KeyAccessor accessor, const char* probe,
                         ZORISpecObject_var& out) {
  // Cleared first, so a failure never leaves the caller with an earlier feature. The attribute is
  // probed by name before its key is requested, and a measure without it ends in E_FAIL.
  out = nullptr;
  Attrs a(m);
  if (!m || !a.Ok() || a.access->TestAttributeName(probe) != 1) return E_FAIL;
  return ReadFeature(a, a.Key(accessor), 0, out);
}

// Takes the leaf itself and does not climb the path, unlike the watched features. A leaf that is
// not a feature is refused and the stored axis system stays.
ZORResult SetAxisFeature(ZORBaseUnknown* m, KeyAccessor accessor, ZORPathElement* path) {
  if (!m || !path) return E_FAIL;
  Attrs a(m);
  ZORSpecAttrKey_var key = a.Key(accessor);
  ZORISpecObject_var feature(Leaf(path));
  if (!key || !feature) return E_FAIL;
  return ZOR_SUCCEEDED(a.access->SetSpecObject(key, feature, 0)) ? S_OK : E_FAIL;
}

// Removes the attribute itself, not just its values as UnsetValues does.
ZORResult RemoveAttr(ZORBaseUnknown* m, KeyAccessor accessor) {
  if (!m) return E_FAIL;
  Attrs a(m);
  ZORSpecAttrKey_var key = a.Key(accessor);
  if (!key) return E_FAIL;
  a.access->RemoveAttribute(key);
  return S_OK;
}

// A stored 0 means that there is no stamp and gives E_FAIL. `stamp` is written only on success.
ZORResult GetAxisStamp(ZORBaseUnknown* m, KeyAccessor accessor, int& stamp) {
  if (!m) return E_FAIL;
  Attrs a(m);
  ZORSpecAttrKey_var key = a.Key(accessor);
  int value = 0;
  if (!key || ZOR_FAILED(a.access->GetInteger(key, value, 0)) || value == 0) return E_FAIL;
  stamp = value;
  return S_OK;
}

// Storing 0 can succeed here, yet GetAxisStamp then reports that no stamp exists.
ZORResult SetAxisStamp(ZORBaseUnknown* m, KeyAccessor accessor, int stamp) {
  if (!m) return E_FAIL;
  Attrs a(m);
  return ClearAndStore(a, a.Key(accessor), stamp);
}

// Reads the stamp from the leaf, the same element that SetAxisFeature stores, so the two belong
// together when both get the same path.
ZORResult SetAxisStampFromPath(ZORBaseUnknown* m, KeyAccessor accessor, ZORPathElement* path) {
  if (!m || !path) return E_FAIL;
  ZORISpecObject_var feature(Leaf(path));
  if (!feature) return E_FAIL;
  return SetAxisStamp(m, accessor, feature->GetUpdateStamp());
}

// A measure without the attribute counts as status 0 and still returns S_OK. Reading has a side
// effect: the status is copied to a static member of the path utilities, which then reflects the
// measure read or written last. A null measure leaves that member alone.
ZORResult GetShownStatus(ZORBaseUnknown* m, KeyAccessor accessor, int& status) {
  status = 0;
  if (!m) return E_FAIL;
  Attrs a(m);
  if (!a.Ok()) return E_FAIL;
  ZORSpecAttrKey_var key = a.Key(accessor);
  if (key) a.access->GetInteger(key, status, 0);
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = status;
  return S_OK;
}

// Keeps the static member in step with the attribute, as GetShownStatus does. Without a key
// neither of them changes.
ZORResult SetShownStatus(ZORBaseUnknown* m, KeyAccessor accessor, int status) {
  if (!m) return E_FAIL;
  Attrs a(m);
  ZORSpecAttrKey_var key = a.Key(accessor);
  if (!key) return E_FAIL;
  ClearAndStore(a, key, status);
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = status;
  return S_OK;
}

// Any value other than 1 selects the second attribute, here and in the two functions below, so
// callers must have limited i to 1 or 2.
KeyAccessor GenericSelection(int i) {
  return i == 1 ? &Keys::GetKeyMEASURESelection1 : &Keys::GetKeyMEASURESelection2;
}
KeyAccessor GenericSpecObjList(int i) {
  return i == 1 ? &Keys::GetKeyMEASURESpecObjList1 : &Keys::GetKeyMEASURESpecObjList2;
}
KeyAccessor GenericStampList(int i) {
  return i == 1 ? &Keys::GetKeyMEASUREUpdateStampList1 : &Keys::GetKeyMEASUREUpdateStampList2;
}

}  // namespace

// ================================================================ inertia selections

ZORResult ZORQelMeasFeatServices::GetFirstSelectionPath(ZORISiMeasureInertia_var& measure,
                                                        ZORPathElement* path) {
  // Reads the whole link list as one path and ignores the index. This suits a measure with a
  // single selection; the links of several paths would run together into one.
  if (!measure || !path) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASURE_INERTIA_Selection);
  if (!key) return E_FAIL;
  int appended = 0;
  if (!AppendLinks(a, key, 1, a.Size(key), path, appended)) return E_FAIL;
  return appended > 0 ? S_OK : E_FAIL;
}

// Reads path k, counted from 1, through the index. A measure without an index fails here and has
// to be read with GetFirstSelectionPath.
ZORResult ZORQelMeasFeatServices::GetSelectionInMultiSel(ZORISiMeasureInertia_var& measure,
                                                         ZORPathElement* path, int k) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  if (!a.Ok()) return E_FAIL;
  return ReadMultiSelPath(a, a.Key(&Keys::GetKeyMEASURE_INERTIA_Selection),
                          a.Key(&Keys::GetKeyMEASURE_INERTIAIndexExternalForMultiSel), path, k);
}

// Appends new paths that then belong to the list's owner. The index decides how: with no entries
// the links are read as one path, otherwise one path is read for each entry.
ZORResult ZORQelMeasFeatServices::GetSelectionList(ZORISiMeasureInertia_var& measure,
                                                   ZORListPtrZORPathElement& paths) {
  if (!measure) return E_FAIL;
  int n = 0;
  GetSizeOfIndexValueInMultiSel(measure, n);
  if (n == 0) {
    // Without an index, the stamps tell whether anything was selected at all. With no stamp
    // either, nothing is appended.
    int stamps = 0;
    GetSizeOfUpdateStamp(measure, stamps);
    if (stamps == 0) return E_FAIL;
    ZORPathElement* path = new ZORPathElement();
    if (!path) return E_FAIL;
    ZORResult rc = GetFirstSelectionPath(measure, path);
    paths.Append(path);
    return rc;
  }
  ZORResult rc = E_FAIL;
  for (int k = 1; k <= n; ++k) {
    ZORPathElement* path = new ZORPathElement();
    if (!path) return E_FAIL;
    rc = GetSelectionInMultiSel(measure, path, k);
    // Appended whether or not the read succeeded, so the k-th path added stays path k of the
    // selection. The result is that of the last read.
    paths.Append(path);
  }
  return rc;
}

// Gives the cumulative end, not the length: with ends {3, 5}, k = 2 gives 5 although that path has
// two links. For k past the end the value is 0; for a null measure or k below 1 it is not touched.
ZORResult ZORQelMeasFeatServices::GetIndexValueInMultiSel(ZORISiMeasureInertia_var& measure, int k,
                                                          int& value) {
  if (!measure || k < 1) return E_FAIL;
  Attrs a(measure);
  if (!a.Ok()) return E_FAIL;
  value = 0;
  std::vector<int> ends = a.Ints(a.Key(&Keys::GetKeyMEASURE_INERTIAIndexExternalForMultiSel));
  if (k > static_cast<int>(ends.size())) return E_FAIL;
  value = ends[k - 1];
  return S_OK;
}

// The size is the number of paths in the multi-selection. It is 0 with S_OK when the attribute is
// empty or absent, which GetSelectionList takes as a single selection.
ZORResult ZORQelMeasFeatServices::GetSizeOfIndexValueInMultiSel(ZORISiMeasureInertia_var& measure,
                                                                int& size) {
  size = 0;
  if (!measure) return E_FAIL;
  Attrs a(measure);
  if (!a.Ok()) return E_FAIL;
  size = a.Size(a.Key(&Keys::GetKeyMEASURE_INERTIAIndexExternalForMultiSel));
  return S_OK;
}

// No separate test of the access is needed: without it the key is null, and AddIndexValue answers
// that with E_FAIL.
ZORResult ZORQelMeasFeatServices::AddIndexValueInMultiSel(ZORISiMeasureInertia_var& measure,
                                                          int count, int k) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  return AddIndexValue(a, a.Key(&Keys::GetKeyMEASURE_INERTIAIndexExternalForMultiSel), count, k);
}

// ================================================================ generic selections

ZORResult ZORQelMeasFeatServices::GetSelectionInMultiSel_i(int i, ZORISiMeasure_var& measure,
                                                           ZORPathElement* path, int k) {
  // Only the first selection has an index, so the second cannot be split into paths and is
  // refused.
  if (!measure || i != 1) return E_FAIL;
  Attrs a(measure);
  if (!a.Ok()) return E_FAIL;
  return ReadMultiSelPath(a, a.Key(&Keys::GetKeyMEASURESelection1),
                          a.Key(&Keys::GetKeyMEASUREIndexExternalForMultiSel), path, k);
}

// The size of the index decides how the selections are read. With 0 entries, both selections come
// from the measure itself. With 3 entries, exactly three paths are returned and the second
// selection is not consulted. With any other number, the paths of the first selection are followed
// by the second selection.
ZORResult ZORQelMeasFeatServices::GetSelections(ZORISiMeasure_var& measure,
                                                ZORListPtrZORPathElement& paths) {
  if (!measure) return E_FAIL;
  int m = 0;
  {
    // The block ends the attribute access before the measure's own methods are called below.
    Attrs a(measure);
    if (a.Ok()) m = a.Size(a.Key(&Keys::GetKeyMEASUREIndexExternalForMultiSel));
  }
  auto secondSelection = [&](ZORResult first) -> ZORResult {
    ZORPathElement* second = new ZORPathElement();
    if (!second) return E_FAIL;
    if (ZOR_SUCCEEDED(measure->GetSelection(2, second))) {
      paths.Append(second);
      return first;
    }
    second->Release();
    // A missing second selection is an error only for kind 1. The start value 4 makes it
    // acceptable when the measure does not supply a kind.
    int kind = 4;
    measure->GetMeasureKind(kind);
    return kind == 1 ? E_FAIL : first;
  };
  if (m == 0) {
    ZORPathElement* first = new ZORPathElement();
    if (!first) return E_FAIL;
    ZORResult rc = measure->GetSelection(1, first);
    if (ZOR_FAILED(rc)) {
      // A path that was not handed to the list has to be released here.
      first->Release();
      return rc;
    }
    paths.Append(first);
    return secondSelection(rc);
  }
  if (m == 3) {
    // Collected apart from `paths`, so the caller gets either all three or none.
    std::vector<ZORPathElement*> three;
    bool ok = true;
    for (int k = 1; k <= 3; ++k) {
      ZORPathElement* p = new ZORPathElement();
      if (!p) {
        ok = false;
        break;
      }
      // Stored before the read, so the cleanup below also releases the path whose read failed.
      three.push_back(p);
      if (ZOR_FAILED(GetSelectionInMultiSel_i(1, measure, p, k))) {
        ok = false;
        break;
      }
    }
    if (!ok) {
      for (ZORPathElement* p : three) p->Release();
      return E_FAIL;
    }
    for (ZORPathElement* p : three) paths.Append(p);
    return S_OK;
  }
  // A path that cannot be read is released and left out. The result is that of the last path: with
  // two paths and the second unreadable, the call returns E_FAIL while the first stays in the
  // list.
  ZORResult rc = E_FAIL;
  for (int k = 1; k <= m; ++k) {
    ZORPathElement* p = new ZORPathElement();
    if (!p) return E_FAIL;
    rc = GetSelectionInMultiSel_i(1, measure, p, k);
    if (ZOR_SUCCEEDED(rc))
      paths.Append(p);
    else
      p->Release();
  }
  if (ZOR_FAILED(rc)) return E_FAIL;
  return secondSelection(rc);
}

// Follows the same rules as the inertia version, and accepts only i = 1 because the second
// selection has no index.
ZORResult ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(int i, ZORISiMeasure_var& measure, int k,
                                                            int& value) {
  if (!measure || i != 1 || k < 1) return E_FAIL;
  Attrs a(measure);
  if (!a.Ok()) return E_FAIL;
  value = 0;
  std::vector<int> ends = a.Ints(a.Key(&Keys::GetKeyMEASUREIndexExternalForMultiSel));
  if (k > static_cast<int>(ends.size())) return E_FAIL;
  value = ends[k - 1];
  return S_OK;
}

// For i = 2 this returns E_FAIL and writes nothing, which AddSelectionInMultiSel_i relies on when
// it calls it for either selection.
ZORResult ZORQelMeasFeatServices::AddIndexValueInMultiSel_i(int i, ZORISiMeasure_var& measure,
                                                            int count, int k) {
  if (!measure || i != 1) return E_FAIL;
  Attrs a(measure);
  return AddIndexValue(a, a.Key(&Keys::GetKeyMEASUREIndexExternalForMultiSel), count, k);
}

// Adds one path to selection i and records its end position, watched feature and stamp. A null
// path instead clears the links, and for i = 1 the index as well; the result is then E_FAIL. The
// result tells only whether links were stored, not how the feature and stamp lists fared.
ZORResult ZORQelMeasFeatServices::AddSelectionInMultiSel_i(int i, ZORISiMeasure_var& measure,
                                                           ZORPathElement* path, int k) {
  TraceLine("   In  ZORQelMeasure::AddSelectionInMultiSel_i", i);
  if ((i != 1 && i != 2) || !measure) return E_FAIL;
  ZORResult rc = E_FAIL;
  {
    Attrs a(measure);
    if (a.Ok()) {
      ZORSpecAttrKey_var selection = a.Key(GenericSelection(i));
      if (!path) {
        if (selection) a.access->UnsetValues(selection);
        if (i == 1)
          if (ZORSpecAttrKey_var index = a.Key(&Keys::GetKeyMEASUREIndexExternalForMultiSel))
            a.access->UnsetValues(index);
      } else if (selection) {
        // Done before storing, so the links describe the repaired path. It can change the caller's
        // path; a failure just means that the path is stored as it stands.
        TransformPathIfBRep(path);
        // The end position counts the elements actually stored for the path.
        int appended = StoreLinkable(a, selection, path);
        if (appended > 0) {
          rc = S_OK;
          AddIndexValueInMultiSel_i(i, measure, appended, k);
        }
      }
    }
  }
  // Both run after the repair and therefore climb the repaired path. They append, so entries from
  // earlier paths remain; a null path adds nothing to either list.
  SetSpecObjList_i(i, measure, path, 1);
  SetUpdateStampList_i(i, measure, path, 1);
  TraceLine("   Out ZORQelMeasure::AddSelectionInMultiSel_i", i);
  return rc;
}

// Replaces selection i by a list of paths. The old selection is cleared first, so an empty list
// empties it and returns E_FAIL. Position 0 appends each end: paths storing 3 and 2 links give the
// ends 3 and 5. S_OK means that the paths were gone through, not that each one was stored.
ZORResult ZORQelMeasFeatServices::SetMultiSelection_i(int i, ZORISiMeasure_var& measure,
                                                      ZORListPtrZORPathElement& paths) {
  if (i == 0 || !measure) return E_FAIL;
  measure->SetSelection(i, nullptr);
  if (paths.Size() == 0) return E_FAIL;
  for (int k = 1; k <= paths.Size(); ++k) AddSelectionInMultiSel_i(i, measure, paths[k], 0);
  return S_OK;
}

// Empties only the links of the first selection. The index, watched features and stamps stay, so
// an index entry now points at positions that hold no link.
ZORResult ZORQelMeasFeatServices::SetSelectionToInvalid(ZORISiMeasure_var& measure) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASURESelection1);
  if (!key) return E_FAIL;
  a.access->UnsetValues(key);
  return S_OK;
}

// The points are stored as a flat list of x, y, z. Six values give two points; seven are refused,
// as is an empty list. The output is emptied first, so a failure returns no points.
ZORResult ZORQelMeasFeatServices::GetSelectionCOGPoints(ZORISiMeasure_var& measure,
                                                        ZORListValZORMathPoint& points) {
  points.RemoveAll();
  if (!measure) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASUREListOfCenterOfGravity);
  std::vector<double> values;
  if (!key || ZOR_FAILED(a.access->GetListOfReals(key, values))) return E_FAIL;
  if (values.empty() || values.size() % 3 != 0) return E_FAIL;
  for (std::size_t k = 0; k < values.size(); k += 3)
    points.Append(ZORMathPoint(values[k], values[k + 1], values[k + 2]));
  return S_OK;
}

// Writes x, y, z for each point, so two points become six values, the layout GetSelectionCOGPoints
// expects. An empty list is refused before the stored values are touched.
ZORResult ZORQelMeasFeatServices::SetSelectionCOGPoints(ZORISiMeasure_var& measure,
                                                        const ZORListValZORMathPoint& points) {
  if (!measure || points.Size() == 0) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASUREListOfCenterOfGravity);
  if (!key) return E_FAIL;  // a missing attribute is a failure: nothing was stored
  a.access->UnsetValues(key);
  std::vector<double> values;
  for (int k = 1; k <= points.Size(); ++k) {
    values.push_back(points[k].GetX());
    values.push_back(points[k].GetY());
    values.push_back(points[k].GetZ());
  }
  a.access->SetListOfReals(key, static_cast<int>(values.size()), values.data());
  return S_OK;
}

// ================================================================ watched features and stamps

ZORResult ZORQelMeasFeatServices::GetSpecObjList(ZORISiMeasureInertia_var& measure,
                                                 ZORListValZORISpecObject_var& features) {
  // Entries that cannot be read are left out, so a feature's place in the result may differ from
  // its place in the attribute. One readable entry is enough for S_OK.
  if (!measure) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASURE_INERTIA_SpecObject);
  if (!key) return E_FAIL;
  ZORResult rc = E_FAIL;
  const int n = a.Size(key);
  for (int i = 1; i <= n; ++i) {
    ZORISpecObject_var f;
    if (ZOR_SUCCEEDED(ReadFeature(a, key, i, f))) {
      features.Append(f);
      rc = S_OK;
    }
  }
  return rc;
}

// Replaces the watched features by one for each path that has a feature on its way up from the
// leaf. A null array clears and removes the attribute; n of 0 or less only clears it. Both return
// E_FAIL although the clearing took place.
ZORResult ZORQelMeasFeatServices::SetSpecObjList(ZORISiMeasureInertia_var& measure,
                                                 ZORPathElement** paths, int n) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASURE_INERTIA_SpecObject);
  if (!key) return E_FAIL;
  if (!paths) {
    a.access->UnsetValues(key);
    a.access->RemoveAttribute(key);
    return E_FAIL;
  }
  a.access->UnsetValues(key);
  if (n <= 0) return E_FAIL;
  ZORResult rc = E_FAIL;
  for (int p = 0; p < n; ++p) {
    if (!paths[p]) continue;
    ZORISpecObject_var feature = WatchedFeature(paths[p]);
    // Position 0 appends, so the features keep the order of the paths.
    if (!!feature && ZOR_SUCCEEDED(a.access->SetSpecObject(key, feature, 0))) rc = S_OK;
  }
  return rc;
}

ZORResult ZORQelMeasFeatServices::RemoveSpecObj(ZORISiMeasureInertia_var& measure) {
  return RemoveAttr(measure, &Keys::GetKeyMEASURE_INERTIA_SpecObject);
}

// Takes 1 or 2 for one selection, or 0 for both in order. With 0, the second is read only if the
// first succeeded, and its features follow directly with no mark between them.
ZORResult ZORQelMeasFeatServices::GetSpecObjList_i(int i, ZORISiMeasure_var& measure,
                                                   ZORListValZORISpecObject_var& features) {
  if (!measure) return E_FAIL;
  if (i == 0) {
    ZORResult rc = GetSpecObjList_i(1, measure, features);
    if (ZOR_SUCCEEDED(rc)) rc = GetSpecObjList_i(2, measure, features);
    return rc;
  }
  if (i != 1 && i != 2) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(GenericSpecObjList(i));
  if (!key) return E_FAIL;
  const int n = a.Size(key);
  ZORResult rc = E_FAIL;
  for (int k = 1; k <= n; ++k) {
    ZORISpecObject_var f;
    rc = ReadFeature(a, key, k, f);
    if (ZOR_SUCCEEDED(rc)) features.Append(f);
  }
  if (n > 0) return rc;
  // Reached only when the list is empty: the feature is then looked for in a single-valued
  // attribute, probed by name first.
  const char* older = i == 1 ? "SpecObject1" : "SpecObject2";
  if (a.access->TestAttributeName(older) != 1) return E_FAIL;
  ZORISpecObject_var f;
  rc = ReadFeature(a, a.Key(i == 1 ? &Keys::GetKeyMEASURESpecObject1 : &Keys::GetKeyMEASURESpecObject2),
                   0, f);
  if (ZOR_SUCCEEDED(rc)) features.Append(f);
  return rc;
}

// With `append` 0 the list is cleared before the path is examined, so a null path then simply
// empties it and returns E_FAIL. Any other value adds to what is there.
ZORResult ZORQelMeasFeatServices::SetSpecObjList_i(int i, ZORISiMeasure_var& measure,
                                                   ZORPathElement* path, int append) {
  TraceLine("   In  ZORQelMeasure::SetSelection", i);
  ZORResult rc = E_FAIL;
  if ((i == 1 || i == 2) && !!measure) {
    Attrs a(measure);
    ZORSpecAttrKey_var key = a.Key(GenericSpecObjList(i));
    if (key) {
      if (append == 0) a.access->UnsetValues(key);
      ZORISpecObject_var feature = WatchedFeature(path);
      if (!!feature) {
        rc = S_OK;
        bool skipped = false;
        // Products and the results of sections, distances and clashes are not stored as watched
        // features, but finding one still returns S_OK.
        for (const char* kind : {"ASMPRODUCT", "SECTION_RESULT", "DISTANCE_RESULT", "CLASH_RESULT"})
          if (feature->IsAKindOf(kind)) {
            skipped = true;
            break;
          }
        if (!skipped) a.access->SetSpecObject(key, feature, 0);
      }
    }
  }
  TraceLine("   Out ZORQelMeasure::SetSpecObjList_i", i);
  return rc;
}

ZORResult ZORQelMeasFeatServices::GetSpecObjAxisSystem(ZORISiMeasureInertia_var& measure,
                                                       ZORISpecObject_var& feature) {
  return GetAxisFeature(measure, &Keys::GetKeyMEASURE_INERTIA_ASystemSpecObj, "_ASystemSpecObj", feature);
}

ZORResult ZORQelMeasFeatServices::GetSpecObjAxisSystem(ZORISiMeasure_var& measure,
                                                       ZORISpecObject_var& feature) {
  return GetAxisFeature(measure, &Keys::GetKeyMEASUREAxisSystem, "AxisSystem", feature);
}

ZORResult ZORQelMeasFeatServices::SetSpecObjAxisSystem(ZORISiMeasureInertia_var& measure,
                                                       ZORPathElement* path) {
  return SetAxisFeature(measure, &Keys::GetKeyMEASURE_INERTIA_ASystemSpecObj, path);
}

ZORResult ZORQelMeasFeatServices::SetSpecObjAxisSystem(ZORISiMeasure_var& measure, ZORPathElement* path) {
  return SetAxisFeature(measure, &Keys::GetKeyMEASUREAxisSystem, path);
}

ZORResult ZORQelMeasFeatServices::RemoveSpecObjAxisSystem(ZORISiMeasureInertia_var& measure) {
  return RemoveAttr(measure, &Keys::GetKeyMEASURE_INERTIA_ASystemSpecObj);
}

ZORResult ZORQelMeasFeatServices::RemoveSpecObjAxisSystem(ZORISiMeasure_var& measure) {
  return RemoveAttr(measure, &Keys::GetKeyMEASUREAxisSystem);
}

// Appends to `stamps` without emptying it. An absent or empty attribute gives E_FAIL, unlike the
// generic version below.
ZORResult ZORQelMeasFeatServices::GetUpdateStampList(ZORISiMeasureInertia_var& measure,
                                                     ZORRawCollInt& stamps) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  std::vector<int> values = a.Ints(a.Key(&Keys::GetKeyMEASURE_INERTIA_UpDateStamp));
  for (int v : values) stamps.Append(v);
  return values.empty() ? E_FAIL : S_OK;
}

// Reads the stamps of selection 1 or 2, or of both in order for 0. S_OK does not promise a stamp:
// a selection without one succeeds too, so callers must look at the collection's size.
ZORResult ZORQelMeasFeatServices::GetUpdateStampList_i(int i, ZORISiMeasure_var& measure,
                                                       ZORRawCollInt& stamps) {
  if (!measure) return E_FAIL;
  if (i == 0) {
    ZORResult rc = GetUpdateStampList_i(1, measure, stamps);
    if (ZOR_SUCCEEDED(rc)) rc = GetUpdateStampList_i(2, measure, stamps);
    return rc;
  }
  if (i != 1 && i != 2) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(GenericStampList(i));
  if (!key) return E_FAIL;
  std::vector<int> values = a.Ints(key);
  for (int v : values) stamps.Append(v);
  // With an empty list, a single-valued attribute is read instead. Its value 0 stands for no stamp
  // and is not appended.
  if (values.empty()) {
    ZORSpecAttrKey_var older =
        a.Key(i == 1 ? &Keys::GetKeyMEASUREUpDateInt1 : &Keys::GetKeyMEASUREUpDateInt2);
    int stamp = 0;
    if (older) a.access->GetInteger(older, stamp, 0);
    if (stamp != 0) stamps.Append(stamp);
  }
  return S_OK;
}

// GetSelectionList uses this size to tell a single selection from none at all, so writing or
// clearing the stamps also affects how selections are read.
ZORResult ZORQelMeasFeatServices::GetSizeOfUpdateStamp(ZORISiMeasureInertia_var& measure, int& size) {
  size = 0;
  if (!measure) return E_FAIL;
  Attrs a(measure);
  if (!a.Ok()) return E_FAIL;
  size = a.Size(a.Key(&Keys::GetKeyMEASURE_INERTIA_UpDateStamp));
  return S_OK;
}

ZORResult ZORQelMeasFeatServices::SetUpdateStampList(ZORISiMeasureInertia_var& measure,
                                                     const ZORRawCollInt& stamps) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  return StoreIntList(a, a.Key(&Keys::GetKeyMEASURE_INERTIA_UpDateStamp), stamps);
}

// Stores the stamp of the watched feature of each path, found by the same climb as in
// SetSpecObjList, so both should get the same paths. A null array changes nothing; n of 0 or less
// leaves an empty list and returns E_FAIL.
ZORResult ZORQelMeasFeatServices::SetUpdateStampList(ZORISiMeasureInertia_var& measure,
                                                     ZORPathElement** paths, int n) {
  if (!measure || !paths) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASURE_INERTIA_UpDateStamp);
  if (!key) return E_FAIL;
  a.access->UnsetValues(key);
  if (n <= 0) {
    a.access->SetListOfIntegers(key, 0, nullptr);
    return E_FAIL;
  }
  ZORResult rc = E_FAIL;
  for (int p = 0; p < n; ++p) {
    if (!paths[p]) continue;
    ZORISpecObject_var feature = WatchedFeature(paths[p]);
    if (!!feature) {
      a.access->SetInteger(key, feature->GetUpdateStamp(), 0);
      rc = S_OK;
    } else if (rc == S_OK) {
      // A path without a feature gets a 0 only after an earlier path gave a stamp. Stamps 7, none,
      // 9 are stored as 7, 0, 9, whereas none, 7 is stored as just 7. Null paths add no entry.
      a.access->SetInteger(key, 0, 0);
    }
  }
  return rc;
}

ZORResult ZORQelMeasFeatServices::SetUpdateStampList_i(int i, ZORISiMeasure_var& measure,
                                                       const ZORRawCollInt& stamps) {
  TraceLine("   In  ZORQelMeasure::SetUpdateStampList_i", i);
  ZORResult rc = E_FAIL;
  if ((i == 1 || i == 2) && !!measure) {
    Attrs a(measure);
    rc = StoreIntList(a, a.Key(GenericStampList(i)), stamps);
  }
  TraceLine("   Out ZORQelMeasure::SetUpdateStampList_i", i);
  return rc;
}

// Appends or replaces by the same `append` rule as SetSpecObjList_i, and climbs to the same
// feature when given the same path. The kinds that are left out there are not filtered here.
ZORResult ZORQelMeasFeatServices::SetUpdateStampList_i(int i, ZORISiMeasure_var& measure,
                                                       ZORPathElement* path, int append) {
  TraceLine("   In  ZORQelMeasure::SetUpdateStampList_i", i);
  ZORResult rc = E_FAIL;
  if ((i == 1 || i == 2) && !!measure) {
    Attrs a(measure);
    ZORSpecAttrKey_var key = a.Key(GenericStampList(i));
    if (key) {
      if (append == 0) a.access->UnsetValues(key);
      ZORISpecObject_var feature = WatchedFeature(path);
      if (!!feature && ZOR_SUCCEEDED(a.access->SetInteger(key, feature->GetUpdateStamp(), 0)))
        rc = S_OK;
    }
  }
  TraceLine("   Out ZORQelMeasure::SetUpdateStampList_i", i);
  return rc;
}

ZORResult ZORQelMeasFeatServices::GetUpdateStampAxisSystem(ZORISiMeasureInertia_var& measure,
                                                           int& stamp) {
  return GetAxisStamp(measure, &Keys::GetKeyMEASURE_INERTIA_ASystemUpdateStamp, stamp);
}

ZORResult ZORQelMeasFeatServices::GetUpdateStampAxisSystem(ZORISiMeasure_var& measure, int& stamp) {
  return GetAxisStamp(measure, &Keys::GetKeyMEASUREAxisSystemUpdateStamp, stamp);
}

// The stamp is only read, although it is passed by reference, so a caller needs a variable rather
// than a literal.
ZORResult ZORQelMeasFeatServices::SetUpdateStampAxisSystem(ZORISiMeasureInertia_var& measure,
                                                           int& stamp) {
  return SetAxisStamp(measure, &Keys::GetKeyMEASURE_INERTIA_ASystemUpdateStamp, stamp);
}

ZORResult ZORQelMeasFeatServices::SetUpdateStampAxisSystem(ZORISiMeasure_var& measure, int& stamp) {
  return SetAxisStamp(measure, &Keys::GetKeyMEASUREAxisSystemUpdateStamp, stamp);
}

ZORResult ZORQelMeasFeatServices::SetUpdateStampAxisSystem(ZORISiMeasureInertia_var& measure,
                                                           ZORPathElement* path) {
  return SetAxisStampFromPath(measure, &Keys::GetKeyMEASURE_INERTIA_ASystemUpdateStamp, path);
}

ZORResult ZORQelMeasFeatServices::SetUpdateStampAxisSystem(ZORISiMeasure_var& measure,
                                                           ZORPathElement* path) {
  return SetAxisStampFromPath(measure, &Keys::GetKeyMEASUREAxisSystemUpdateStamp, path);
}

// ================================================================ flags

ZORResult ZORQelMeasFeatServices::GetMeasShownElemsStatus(ZORISiMeasureInertia_var& measure,
                                                          int& status) {
  return GetShownStatus(measure, &Keys::GetKeyMEASURE_INERTIA_MeasShownElems, status);
}

ZORResult ZORQelMeasFeatServices::GetMeasShownElemsStatus(ZORISiMeasure_var& measure, int& status) {
  return GetShownStatus(measure, &Keys::GetKeyMEASURE_MeasShownElems, status);
}

// Accepts either kind of measure and tries the generic interface first. For null, or an object
// that is neither, `status` keeps its old value. On success the static member of the path
// utilities changes as well.
ZORResult ZORQelMeasFeatServices::GetMeasureShownElemsStatus(ZORBaseUnknown* object, int& status) {
  if (!object) return E_FAIL;
  ZORISiMeasure_var generic(object);
  if (!!generic) return GetMeasShownElemsStatus(generic, status);
  ZORISiMeasureInertia_var inertia(object);
  if (!!inertia) return GetMeasShownElemsStatus(inertia, status);
  return E_FAIL;
}

ZORResult ZORQelMeasFeatServices::SetMeasShownElemsStatus(ZORISiMeasureInertia_var& measure,
                                                          int status) {
  return SetShownStatus(measure, &Keys::GetKeyMEASURE_INERTIA_MeasShownElems, status);
}

ZORResult ZORQelMeasFeatServices::SetMeasShownElemsStatus(ZORISiMeasure_var& measure, int status) {
  return SetShownStatus(measure, &Keys::GetKeyMEASURE_MeasShownElems, status);
}

// The valuation test separates a level that was never set, which gives E_FAIL, from a stored 0,
// which gives S_OK. The level reads 0 in both cases.
ZORResult ZORQelMeasFeatServices::GetLevelOfCustomization(ZORISiMeasure_var& measure, int& level) {
  level = 0;
  if (!measure) return E_FAIL;
  Attrs a(measure);
  ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASURENewCustomization);
  if (!key || !a.access->IsValuated(key)) return E_FAIL;
  return ZOR_SUCCEEDED(a.access->GetInteger(key, level, 0)) ? S_OK : E_FAIL;
}

ZORResult ZORQelMeasFeatServices::SetLevelOfCustomization(ZORISiMeasure_var& measure, int level) {
  if (!measure) return E_FAIL;
  Attrs a(measure);
  return ClearAndStore(a, a.Key(&Keys::GetKeyMEASURENewCustomization), level);
}

// A stored context takes precedence. Without one it is derived from the measure's document: a
// "ZORPart" gives 1 with S_OK, and any other or no document gives 0 with E_FAIL. A derived value
// is not written back.
ZORResult ZORQelMeasFeatServices::GetContextCreation(ZORISiMeasure_var& measure, int& context) {
  servicesTrace.Trace("   In  ZORQelMeasFeatServices::GetContextCreation");
  context = 0;
  ZORResult rc = E_FAIL;
  if (!!measure) {
    Attrs a(measure);
    ZORSpecAttrKey_var key = a.Key(&Keys::GetKeyMEASUREContextCreation);
    if (key && a.access->IsValuated(key) && ZOR_SUCCEEDED(a.access->GetInteger(key, context, 0))) {
      rc = S_OK;
    } else {
      // Reset because a failed read may have left something in it.
      context = 0;
      ZORILinkableObject_var linkable(Unknown(measure));
      ZORDocument* document = !linkable ? nullptr : linkable->GetDocument();
      if (document && std::string(document->IsA()) == "ZORPart") {
        context = 1;
        rc = S_OK;
      }
    }
  }
  servicesTrace.Trace("   Out ZORQelMeasFeatServices::GetContextCreation");
  return rc;
}

// Once stored, the value overrides what GetContextCreation would derive from the document.
ZORResult ZORQelMeasFeatServices::SetContextCreation(ZORISiMeasure_var& measure, int context) {
  servicesTrace.Trace("   In  ZORQelMeasFeatServices::SetContextCreation");
  ZORResult rc = E_FAIL;
  if (!!measure) {
    Attrs a(measure);
    rc = ClearAndStore(a, a.Key(&Keys::GetKeyMEASUREContextCreation), context);
  }
  servicesTrace.Trace("   Out ZORQelMeasFeatServices::SetContextCreation");
  return rc;
}

// ================================================================ B-rep repair

ZORResult ZORQelMeasFeatServices::TransformPathIfBRep(ZORPathElement* path) {
  // Replaces the last two elements of a path whose leaf is a B-rep element. It goes from the leaf
  // to its result feature, on to that feature's shape feature if it offers one, and asks for the
  // matching elements there. The first match and its owner feature become the new end of the path.
  // E_FAIL also covers the ordinary case of a leaf that needs no such change.
  ZORBaseUnknown* leaf = Leaf(path);
  if (!leaf) return E_FAIL;
  // Axis and extremity elements are left as they are. The type is read from the leaf's identity,
  // not from the pointer at hand.
  const std::string type = ZORIdentityOf(leaf)->IsA();
  if (type == "ZORAxisImpl" || type == "ZORExtremityImpl") return E_FAIL;
  ZORIBRepAccess_var access(leaf);
  if (!access) return E_FAIL;
  ZORResult rc = E_FAIL;
  try {
    ZORISpecObject* holder = nullptr;
    access->GetResultFeature(holder);
    ZORISpecObject_var feature(holder);
    if (holder) holder->Release();
    if (!!feature) {
      ZORIShapeInOutAccess_var inOut(feature);
      if (!!inOut) {
        ZORISpecObject* shape = nullptr;
        inOut->GetShapeFeature(shape);
        // Assigned even when null: a feature that offers the access but has no shape feature ends
        // the repair, and the path stays as it is.
        feature = shape;
        if (shape) shape->Release();
      }
    }
    if (!!feature) {
      ZORListValZORBaseUnknown_var corresponding;
      access->GetCorrespondingElements(feature, 5, corresponding);
      if (corresponding.Size() >= 1) {
        // Only the first match is used, however many are returned.
        ZORBaseUnknown_var element = corresponding[1];
        ZORIBRepAccess_var newAccess(element);
        ZORISpecObject* owner = nullptr;
        if (!!newAccess) newAccess->GetOwnerFeature(owner);
        ZORISpecObject_var ownerFeature(owner);
        if (owner) owner->Release();
        if (!!ownerFeature) {
          // Holds the leaf so that it stays alive while it is taken out of the path.
          ZORBaseUnknown_var oldLeaf(leaf);
          // The first step up returns the leaf, the second the element above it. A path A, B, C
          // becomes A, owner feature, new element; a path with only a leaf loses just that leaf.
          path->InitToLeafElement();
          path->NextFatherElement();
          ZORBaseUnknown* above = path->NextFatherElement();
          if (above) path->RemoveElement(above);
          path->RemoveElement(oldLeaf);
          // The owner goes in before the element, because the element added last becomes the new
          // leaf.
          path->AddChildElement(ownerFeature->GetImpl(0));
          path->AddChildElement(element);
          rc = S_OK;
        }
      }
    }
  } catch (ZORError& error) {
    // The error is flushed and reported as E_FAIL, so callers such as AddSelectionInMultiSel_i can
    // go on without a handler of their own.
    error.Flush();
    rc = E_FAIL;
  }
  return rc;
}
