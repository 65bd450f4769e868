/*
 * Swaps an element that a measure refers to for another one. CheckElement judges the new element
 * by measurable kinds and records in _RecheckOnReplace whether ReplaceElement must test again
 * before it rewrites the stored paths leading to the old element. A generic measure has up to two
 * selections, the first possibly a multi-selection; an inertia measure has one list of paths.
 * Subscriptions are dropped before the paths change and rebuilt afterwards, then the measure is
 * marked not up to date and redrawn.
 */
#include "ZORQelMeasure_Replace_Impl.h"

#include <vector>

#include "ZORMeasureVisuUtils.h"
#include "ZORQelFeaturePaths.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMultiSelection.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRedraw.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "path/ZORPathElement.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_Replace_Impl, ZORSpecReplaceExt, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_Replace_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIReplace, ZORQelMeasure_Replace_Impl)

namespace {

// Groups of measurable kinds compared: the check of a generic measure of one
// item, the check of an inertia measure, and the recheck at the replacement.
enum class Group { GenericCheck, InertiaCheck, Recheck };

bool InRange(int kind, int low, int high) { return kind >= low && kind <= high; }

// Kinds 3 to 7 can replace each other; outside the inertia check so can 8 to 10, and 11 and 2
// match only themselves. The 3 to 7 test comes first, so it holds for the inertia check too, which
// otherwise accepts only 2 with 2. The order of arguments matters: under GenericCheck, new kind 5
// against 9 matches, but new kind 9 against 5 does not.
bool KindsMatch(Group group, int newKind, int otherKind) {
  if (InRange(newKind, 3, 7))
    return InRange(otherKind, 3, 7) || (group == Group::GenericCheck && otherKind == 9);
  if (group == Group::InertiaCheck) return newKind == 2 && otherKind == 2;
  if (InRange(newKind, 8, 10)) return InRange(otherKind, 8, 10);
  if (newKind == 11 || newKind == 2) return otherKind == newKind;
  return false;
}

// A null interface gives 0, which KindsMatch accepts on neither side.
int MeasurableKind(ZORIMeasurable_var& measurable) {
  int kind = 0;
  if (!!measurable) measurable->GetMeasurableKind(kind);
  return kind;
}

// The leaf of a stored selection (a held reference), or null.
ZORBaseUnknown_var LeafOf(ZORPathElement_var& path) {
  ZORBaseUnknown_var leaf;
  if (!path) return leaf;
  path->InitToLeafElement();
  // Iteration starts at the leaf, so the first step toward the father yields the leaf itself.
  leaf = path->NextFatherElement();
  return leaf;
}

ZORBaseUnknown_var GenericLeaf(ZORISiMeasure_var& generic, int selection) {
  ZORPathElement_var path(new ZORPathElement());
  // The handle has its own reference, so the one from creation is dropped and the path is freed on
  // return; the leaf lives on through the handle returned.
  path->Release();
  generic->GetSelection(selection, path);
  return LeafOf(path);
}

ZORBaseUnknown_var InertiaLeaf(ZORISiMeasureInertia_var& inertia) {
  ZORPathElement_var path(new ZORPathElement());
  path->Release();
  inertia->GetSelection(path);
  return LeafOf(path);
}

// The first feature measured by selection i of a generic measure, or null.
ZORBaseUnknown* FirstMeasured(ZORISiMeasure_var& generic, int selection,
                              ZORListValZORISpecObject_var& features) {
  if (ZOR_FAILED(ZORQelMeasFeatServices::GetSpecObjList_i(selection, generic, features)) ||
      features.Size() == 0)
    return nullptr;
  ZORISpecObject* first = features[1];
  // The identity is returned so that callers can compare it with that of another element,
  // whichever interface each was reached through.
  return first ? ZORIdentityOf(first) : nullptr;
}

// The path that takes the place of `path`: its elements above the old
// element, then the new one; the new element alone when the old one is not
// on the path. A new path (owned by the caller).
ZORPathElement* Rewritten(ZORPathElement* path, ZORBaseUnknown* oldElement,
                          ZORBaseUnknown* newElement) {
  std::vector<ZORBaseUnknown*> elements;
  if (path) {
    path->InitToTopElement();
    while (ZORBaseUnknown* e = path->NextChildElement()) elements.push_back(e);
  }
  std::size_t keep = 0;
  const ZORBaseUnknown* old = ZORIdentityOf(oldElement);
  // The search runs from the leaf upward, so the deepest occurrence of the old element counts. For
  // A, B, C, D with C as the old element, keep becomes 2 and the result is A, B, new element: D is
  // dropped, because it lay below what was replaced.
  for (std::size_t i = elements.size(); i > 0; --i)
    if (ZORIdentityOf(elements[i - 1]) == old) {
      keep = i - 1;
      break;
    }
  auto* rewritten = new ZORPathElement();
  for (std::size_t i = 0; i < keep; ++i) rewritten->AddChildElement(elements[i]);
  rewritten->AddChildElement(newElement->GetImpl(0));
  return rewritten;
}

// Compares identities, since one object can be reached through different interface pointers. The
// walk moves the path's own iteration position, so it must not be called while the same path is
// being iterated.
bool HoldsElement(ZORPathElement* path, ZORBaseUnknown* element) {
  if (!path) return false;
  const ZORBaseUnknown* identity = ZORIdentityOf(element);
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement())
    if (ZORIdentityOf(e) == identity) return true;
  return false;
}

// The identity of the first feature from the path's leaf upward (borrowed:
// the model holds it), or null.
ZORBaseUnknown* WatchedFeature(ZORPathElement* path) {
  return ZORIdentityOf(ZORQelFeaturePaths::WatchedFeature(path));
}

}  // namespace

// Answers whether the new element may take the old one's place. Once both elements exist a generic
// measure is not refused here: a failed test only sets _RecheckOnReplace, and ReplaceElement
// decides. An inertia measure that fails its test gets E_FAIL at once, with validity 0 and the
// flag as it was.
ZORResult ZORQelMeasure_Replace_Impl::CheckElement(const char* role, ZORBaseUnknown_var& newElement,
                                                   ZORUnicodeString& message, int& validity,
                                                   ZORBaseUnknown_var& oldElement) {
  (void)role;
  (void)message;
  validity = 0;
  if (!oldElement || !newElement) return E_FAIL;
  ZORBaseUnknown* measure = GetImpl(0);
  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);

  ZORIMeasurable_var selected;
  if (!!generic) {
    // Both selections are read and the last one with a leaf is kept, so a second selection takes
    // precedence over the first.
    for (int selection = 1; selection <= 2; ++selection) {
      ZORBaseUnknown_var leaf = GenericLeaf(generic, selection);
      if (!!leaf) selected = ZORIMeasurable_var(static_cast<ZORBaseUnknown*>(leaf));
    }
  } else if (!!inertia) {
    ZORBaseUnknown_var leaf = InertiaLeaf(inertia);
    if (!!leaf) selected = ZORIMeasurable_var(static_cast<ZORBaseUnknown*>(leaf));
  }
  ZORIMeasurable_var measurable(static_cast<ZORBaseUnknown*>(newElement));
  if (!!selected && !!measurable) {
    const int newKind = MeasurableKind(measurable);
    const int selectedKind = MeasurableKind(selected);
    if (!!generic) {
      int kind = 4;
      generic->GetMeasureKind(kind);
      if (kind == 1) {
        // Between two items the measurable kinds are not compared; the test fails only when both
        // selections measure the same feature. A selection without a known feature does not count
        // as the same.
        validity = 1;
        ZORListValZORISpecObject_var first, second;
        ZORBaseUnknown* a = FirstMeasured(generic, 1, first);
        ZORBaseUnknown* b = FirstMeasured(generic, 2, second);
        if (a && b && a == b) validity = 0;
      } else if (kind == 0) {
        validity = KindsMatch(Group::GenericCheck, newKind, selectedKind) ? 1 : 0;
      }
    } else if (!!inertia) {
      validity = KindsMatch(Group::InertiaCheck, newKind, selectedKind) ? 1 : 0;
    }
  }

  if (validity == 1) {
    _RecheckOnReplace = 0;
    return S_OK;
  }
  // Kinds other than 0 and 1, and elements without the measurable interface, also arrive here with
  // validity still 0, so their test is put off as well.
  if (!!generic) {
    _RecheckOnReplace = 1;
    validity = 1;
    return S_OK;
  }
  return E_FAIL;
}

// Needs a generic measure and two measurable elements, so it answers E_FAIL for an inertia
// measure. Kinds are compared only for measure kind 0; for the others, having the interfaces is
// enough.
ZORResult ZORQelMeasure_Replace_Impl::IsCompatibleReplacement(ZORBaseUnknown_var& measure,
                                                              ZORBaseUnknown_var& first,
                                                              ZORBaseUnknown_var& second) {
  if (!first || !second) return E_FAIL;
  ZORISiMeasure_var generic(static_cast<ZORBaseUnknown*>(measure));
  ZORIMeasurable_var a(static_cast<ZORBaseUnknown*>(first));
  ZORIMeasurable_var b(static_cast<ZORBaseUnknown*>(second));
  if (!generic || !a || !b) return E_FAIL;
  int kind = 4;
  generic->GetMeasureKind(kind);
  if (kind != 0) return S_OK;
  return KindsMatch(Group::Recheck, MeasurableKind(a), MeasurableKind(b)) ? S_OK : E_FAIL;
}

// E_FAIL is kept for a null element. A refused replacement and one that finds no path to change
// both answer S_OK, so the result does not tell whether the measure was altered.
ZORResult ZORQelMeasure_Replace_Impl::ReplaceElement(const char* role,
                                                     ZORBaseUnknown_var& newElement,
                                                     ZORBaseUnknown_var& oldElement) {
  (void)role;
  if (!newElement || !oldElement) return E_FAIL;
  ZORBaseUnknown* measure = GetImpl(0);
  ZORBaseUnknown_var self(measure);
  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);
  ZORISpecObject_var feature(measure);

  if (_RecheckOnReplace == 1) {
    if (!generic) {
      ZORQelRedraw(measure);
      return S_OK;
    }
    // A refusal shows on the measure itself, through the broken colour and the invalid selection.
    // The flag stays at 1 on this way out, and is cleared only once the recheck has passed.
    if (ZOR_FAILED(IsCompatibleReplacement(self, newElement, oldElement))) {
      ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(generic, ZORMeasBroken);
      ZORQelMeasFeatServices::SetSelectionToInvalid(generic);
      ZORQelRedraw(measure);
      return S_OK;
    }
    _RecheckOnReplace = 0;
  }

  ZORBaseUnknown* oldIdentity = ZORIdentityOf(oldElement);
  if (!!generic) {
    // Unsubscribing comes first, while the stored feature lists still name the old elements; the
    // rebuild after the loop subscribes from the new lists.
    generic->UnsubscribeSpecObjects();
    const int multi = ZORQelMultiSelectionSize(generic);
    if (multi > 0) ReplaceInMultiSelection(generic, self, newElement, oldElement, multi);
    // With a multi-selection, selection 1 has already been handled path by path, so only selection
    // 2 is left for this loop.
    for (int selection = multi > 0 ? 2 : 1; selection <= 2; ++selection) {
      ZORPathElement_var path(new ZORPathElement());
      path->Release();
      generic->GetSelection(selection, path);
      ZORBaseUnknown_var leaf = LeafOf(path);
      if (!leaf) continue;
      ZORListValZORISpecObject_var features;
      // A selection changes only if the first feature it measures is the old element and the new
      // element suits its present leaf; otherwise it is skipped and the other one is still tried.
      if (FirstMeasured(generic, selection, features) != oldIdentity) continue;
      if (ZOR_FAILED(IsCompatibleReplacement(self, newElement, leaf))) continue;
      ZORPathElement_var rewritten(Rewritten(path, oldElement, newElement));
      rewritten->Release();
      generic->SetSelection(selection, rewritten);
      // The rewritten selection watches the new element: its stored feature
      // list is made again from the new path, so that the resubscription
      // below does not keep listening to the old one.
      ZORQelMeasFeatServices::SetSpecObjList_i(selection, generic, rewritten, 0);
    }
    generic->RebuildSpecObjListAndSubscribe();
    // Done even when no selection was rewritten.
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  } else if (!!inertia) {
    inertia->UnsubscribeSpecObjects();
    // Only the paths that lead to the old element are rewritten; the others stay.
    ZORListPtrZORPathElement paths;
    inertia->GetSelectionList(paths);
    // Each entry holds one reference: Rewritten returns a new path, and a kept path gets an
    // AddRef. The release loop further down can therefore treat both alike.
    std::vector<ZORPathElement*> array;
    bool rewrote = false;
    for (int i = 1; i <= paths.Size(); ++i) {
      ZORPathElement* path = paths[i];
      // The old element may lie on the path itself or be the feature watched from its leaf. In the
      // second case it can be absent from the path, and Rewritten then gives a path made of the
      // new element alone.
      if (HoldsElement(path, oldElement) || WatchedFeature(path) == oldIdentity) {
        array.push_back(Rewritten(path, oldElement, newElement));
        rewrote = true;
      } else if (path) {
        path->AddRef();
        array.push_back(path);
      }
    }
    // Kept and rewritten paths go back together in their old order, without the null entries. If
    // no path was rewritten, the stored selection is not set again.
    if (rewrote) inertia->SetSelection(array.data(), static_cast<int>(array.size()));
    for (ZORPathElement* p : array)
      if (p) p->Release();
    ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
    inertia->RebuildSpecObjListAndSubscribe();
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  }
  ZORQelRedraw(measure);
  return S_OK;
}

// Builds a full new list for selection 1 and stores it in one go, so the selection is never left
// half replaced. The caller must have unsubscribed beforehand and rebuilds the subscriptions
// afterwards.
void ZORQelMeasure_Replace_Impl::ReplaceInMultiSelection(ZORISiMeasure_var& generic,
                                                         ZORBaseUnknown_var& self,
                                                         ZORBaseUnknown_var& newElement,
                                                         ZORBaseUnknown_var& oldElement,
                                                         int count) {
  ZORBaseUnknown* oldIdentity = ZORIdentityOf(oldElement);
  ZORListPtrZORPathElement paths;
  bool rewrote = false;
  for (int k = 1; k <= count; ++k) {
    ZORPathElement_var path(new ZORPathElement());
    path->Release();
    // A path that cannot be read leaves the whole selection as it is.
    if (ZOR_FAILED(ZORQelMeasFeatServices::GetSelectionInMultiSel_i(1, generic, path, k)) ||
        path->GetSize() == 0)
      break;
    ZORBaseUnknown_var leaf = LeafOf(path);
    const bool onPath = HoldsElement(path, oldElement) || WatchedFeature(path) == oldIdentity;
    // Compatibility is judged against each path's own leaf, so in one selection some paths may be
    // rewritten while others that lead to the old element are kept.
    if (onPath && ZOR_SUCCEEDED(IsCompatibleReplacement(self, newElement, leaf))) {
      paths.Append(Rewritten(path, oldElement, newElement));
      rewrote = true;
    } else {
      // The handle drops its reference at the end of this pass, so the list needs one of its own.
      path->AddRef();
      paths.Append(path);
    }
  }
  // If reading stopped at path 3 of 5, only 2 paths were gathered, and the size test keeps the
  // stored selection even though one of them may have been rewritten.
  if (rewrote && paths.Size() == count) {
    ZORQelMeasFeatServices::SetMultiSelection_i(1, generic, paths);
    // The feature list is made again from the stored paths: the first passes 0, as a single
    // selection does, and the later ones pass 1.
    for (int k = 1; k <= paths.Size(); ++k)
      ZORQelMeasFeatServices::SetSpecObjList_i(1, generic, paths[k], k == 1 ? 0 : 1);
  }
  // Reached after the break as well, so the gathered paths are given up whether or not they were
  // stored.
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
}
