/*
 * Keeps an inertia measure's values as attributes of its feature and reads them back; apart from a
 * flag, the accessors here hold nothing in the object itself. A setter or getter names its key
 * accessor and leaves the work to a small Store or Read helper, which opens an Access for that one
 * operation. Selection and axis system are stored as lists of links instead, and
 * ZORQelMeasFeatServices then updates the object lists and update stamps that go with them. Those
 * services must run after the links are written.
 */
#include "ZORMeasureInertia_Impl.h"

#include <algorithm>
#include <vector>

#include "ZORQelMeasFeatServices.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_Impl, ZOREventSubscriber, ZORDataExtension,
                        "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIBuild, ZORMeasureInertia_Impl)
ZOR_QEL_TIE(ZORISiMeasureInertia, ZORMeasureInertia_Impl)

namespace {

using Keys = ZORKeySetZORSiMuStUpDocument;
using KeyAccessor = ZORSpecAttrKey* (*)(ZORISpecAttrAccess*);

// Thirteen entries, the same length that SetCustomization writes and GetCustomization fills;
// entries 1 to 5 are on and the others off.
constexpr int kDefaultCustomization[13] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

// The feature's attribute access and one key, asked for each operation and
// released when it returns. `probe` names an attribute added after the
// measure's first version: the key is given only when the feature has it.
struct Access {
  // Members are destroyed in reverse order, so the key is let go before the access it was obtained
  // from.
  ZORISpecAttrAccess_var access;
  ZORSpecAttrKey_var key;
  Access(ZORBaseUnknown* feature, KeyAccessor accessor, const char* probe = nullptr)
      : access(feature ? ZORISpecAttrAccess_var(feature) : nullptr) {
    if (!access) return;
    // A feature that lacks the attribute ends up without a key, so its getter answers E_FAIL
    // instead of asking for a key that does not apply.
    if (probe && access->TestAttributeName(probe) != 1) return;
    ZORSpecAttrKey* k = accessor(access);
    // The smart pointer adds its own reference, so the one returned by the accessor has to be
    // released or it would leak.
    key = k;
    if (k) k->Release();
  }
  // False for a null feature, a feature without attribute access, a failed probe or a null key. It
  // must be tested before the access is used, since the access pointer may be null in these cases.
  bool Ok() const { return !!key; }
};

// Reads elements 1..n of a real list; false when one is missing.
bool ReadReals(const Access& a, int n, double* out) {
  std::vector<double> values;
  // A longer list is accepted and its tail ignored; a list of 4 values read with n = 6 fails, and
  // the output is not touched. The caller must have checked Ok first.
  if (ZOR_FAILED(a.access->GetListOfReals(a.key, values)) || static_cast<int>(values.size()) < n)
    return false;
  std::copy(values.begin(), values.begin() + n, out);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- setters

namespace {
// S_OK from this and the sibling helpers means that the key was found; nothing is reported about
// the write itself.
ZORResult StoreInt(ZORBaseUnknown* f, KeyAccessor accessor, int value) {
  Access a(f, accessor);
  if (!a.Ok()) return E_FAIL;
  a.access->SetInteger(a.key, value, 0);
  return S_OK;
}
ZORResult StoreReal(ZORBaseUnknown* f, KeyAccessor accessor, double value) {
  Access a(f, accessor);
  if (!a.Ok()) return E_FAIL;
  a.access->SetReal(a.key, value, 0);
  return S_OK;
}
ZORResult StoreString(ZORBaseUnknown* f, KeyAccessor accessor, const ZORUnicodeString& value) {
  Access a(f, accessor);
  if (!a.Ok()) return E_FAIL;
  a.access->SetString(a.key, value, 0);
  return S_OK;
}
ZORResult StoreReals(ZORBaseUnknown* f, KeyAccessor accessor, std::initializer_list<double> values) {
  Access a(f, accessor);
  if (!a.Ok()) return E_FAIL;
  // The number of values in the setter's braces fixes the stored length. It must not fall below
  // the N of the matching ReadList call, or the getter would fail on every value it stored.
  std::vector<double> v(values);
  a.access->SetListOfReals(a.key, static_cast<int>(v.size()), v.data());
  return S_OK;
}
}  // namespace

ZORResult ZORMeasureInertia_Impl::SetFather(ZORISpecObject_var& father) {
  Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Father);
  if (!a.Ok()) return E_FAIL;
  // A null father erases the stored one and still answers E_FAIL, so the return value alone does
  // not show that the attribute was changed.
  if (!father) {
    a.access->RemoveValue(a.key, 0);
    return E_FAIL;
  }
  a.access->SetSpecObject(a.key, father, 0);
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::SetProductName(const ZORUnicodeString& name) {
  return StoreString(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ProductName, name);
}

ZORResult ZORMeasureInertia_Impl::SetLeafName(const ZORUnicodeString& name) {
  return StoreString(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_LeafName, name);
}

// Accepts nothing: whatever is passed, no attribute changes.
ZORResult ZORMeasureInertia_Impl::SetReserved(void*) { return E_FAIL; }

ZORResult ZORMeasureInertia_Impl::SetSelection(ZORPathElement** paths, int count) {
  if (!paths) return E_FAIL;
  ZORISiMeasureInertia_var self(GetImpl(0));
  bool stored = false;
  {
    // Both keys opened in this block are released at its end, before the services further down
    // work on the same feature.
    Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Selection);
    if (!a.Ok() || !self) return E_FAIL;
    // The old selection goes before the count is checked, so a call with count 0 clears it and
    // returns E_FAIL. A null path array is refused earlier and keeps the old selection.
    a.access->UnsetValues(a.key);
    // The index list goes with the selection, so that a shorter re-selection
    // leaves no end positions of the longer one behind.
    Access index(GetImpl(0), &Keys::GetKeyMEASURE_INERTIAIndexExternalForMultiSel);
    if (index.Ok()) index.access->UnsetValues(index.key);
    if (count < 1) return E_FAIL;
    int position = 0;  // positions count the paths actually stored
    for (int p = 0; p < count; ++p) {
      ZORPathElement* path = paths[p];
      if (!path) continue;
      // Done before the walk, so that the links are taken from the transformed path.
      ZORQelMeasFeatServices::TransformPathIfBRep(path);
      int appended = 0;
      path->InitToTopElement();
      while (ZORBaseUnknown* e = path->NextChildElement()) {
        ZORILinkableObject_var linkable(e);
        if (!linkable) continue;
        // Only links that were really stored are counted. An element that is not linkable, or
        // whose link is refused, would otherwise shift the boundaries between the paths in the
        // flat list.
        if (ZOR_SUCCEEDED(a.access->AppendLink(a.key, e))) ++appended;
      }
      // A path that stored nothing takes no position, which keeps the numbering without gaps. For
      // a path with 3 stored links, a null path and one with 2, the list holds 5 links and the
      // service is called with (3, 1) and then (2, 2).
      if (appended == 0) continue;
      stored = true;
      // The end position counts the elements stored for this path.
      ZORQelMeasFeatServices::AddIndexValueInMultiSel(self, appended, ++position);
    }
  }
  // Reached with the former selection already erased, so a failure here leaves the feature without
  // any links.
  if (!stored) return E_FAIL;
  ZORQelMeasFeatServices::SetSpecObjList(self, paths, count);
  ZORQelMeasFeatServices::SetUpdateStampList(self, paths, count);
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::SetItemType(int itemType) {
  return StoreInt(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ItemType, itemType);
}
ZORResult ZORMeasureInertia_Impl::SetNbEquiv(int count) {
  return StoreInt(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_NbEquiv, count);
}
ZORResult ZORMeasureInertia_Impl::SetArea(double area) {
  return StoreReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Area, area);
}
ZORResult ZORMeasureInertia_Impl::SetVolume(double volume) {
  return StoreReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Volume, volume);
}
ZORResult ZORMeasureInertia_Impl::SetDensity(double density) {
  return StoreReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Density, density);
}
ZORResult ZORMeasureInertia_Impl::SetMass(double mass) {
  return StoreReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Mass, mass);
}
ZORResult ZORMeasureInertia_Impl::SetCoFG(double x, double y, double z) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_CoFG, {x, y, z});
}
// Six separate numbers in the order diagonal, then products; GetInertiaMat returns them in the
// same order.
ZORResult ZORMeasureInertia_Impl::SetInertiaMat(double ixx, double iyy, double izz, double ixy,
                                                double ixz, double iyz) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMat, {ixx, iyy, izz, ixy, ixz, iyz});
}
ZORResult ZORMeasureInertia_Impl::SetInertiaMatO(double ixx, double iyy, double izz, double ixy,
                                                 double ixz, double iyz) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMatO, {ixx, iyy, izz, ixy, ixz, iyz});
}
ZORResult ZORMeasureInertia_Impl::SetInertiaMatAS(double ixx, double iyy, double izz, double ixy,
                                                  double ixz, double iyz) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMatAS,
                    {ixx, iyy, izz, ixy, ixz, iyz});
}
// The array must hold twelve doubles; only a null pointer can be detected here.
ZORResult ZORMeasureInertia_Impl::SetASystemCoord(const double* c) {
  if (!c) return E_FAIL;
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ASystemCoord,
                    {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]});
}
ZORResult ZORMeasureInertia_Impl::SetBoundBoxO(double x, double y, double z) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_BoundBoxO, {x, y, z});
}
ZORResult ZORMeasureInertia_Impl::SetBoundBoxL(double x, double y, double z) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_BoundBoxL, {x, y, z});
}
ZORResult ZORMeasureInertia_Impl::SetInertiaAxis(double a1x, double a1y, double a1z, double a2x,
                                                 double a2y, double a2z, double a3x, double a3y,
                                                 double a3z) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaAxis,
                    {a1x, a1y, a1z, a2x, a2y, a2z, a3x, a3y, a3z});
}
ZORResult ZORMeasureInertia_Impl::SetInertiaMoment(double m1, double m2, double m3) {
  return StoreReals(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMoment, {m1, m2, m3});
}
// Thirteen integers are always taken from the list, so a shorter array would be read past its end.
ZORResult ZORMeasureInertia_Impl::SetCustomization(const int* list) {
  if (!list) return E_FAIL;
  Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Customization);
  if (!a.Ok()) return E_FAIL;
  a.access->SetListOfIntegers(a.key, 13, list);
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::SetASystemPathElem(ZORPathElement* path) {
  if (!path) return E_FAIL;
  {
    Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ASystemPathElem);
    if (!a.Ok()) return E_FAIL;
    // Emptied before the new links go in, because they are appended. A path without a linkable
    // element therefore leaves no axis system and E_FAIL, while a null path leaves the former one
    // in place.
    a.access->UnsetValues(a.key);
    int appended = 0;
    path->InitToTopElement();
    while (ZORBaseUnknown* e = path->NextChildElement()) {
      ZORILinkableObject_var linkable(e);
      if (!!linkable && ZOR_SUCCEEDED(a.access->AppendLink(a.key, e))) ++appended;
    }
    if (appended == 0) return E_FAIL;
  }
  ZORISiMeasureInertia_var self(GetImpl(0));
  // The links count as stored even when the feature does not answer as a measure; the companion
  // data is then left alone and the result is still S_OK.
  if (!!self) {
    ZORQelMeasFeatServices::SetSpecObjAxisSystem(self, path);
    ZORQelMeasFeatServices::SetUpdateStampAxisSystem(self, path);
  }
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::SetGranularity(int granularity) {
  return StoreInt(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Granularity, granularity);
}

// ---------------------------------------------------------------- getters
// A value that cannot be read leaves the outputs at their start values and
// answers E_FAIL.

namespace {
ZORResult ReadInt(ZORBaseUnknown* f, KeyAccessor accessor, int& out) {
  Access a(f, accessor);
  // Read into a local first, so that a failed read cannot disturb the start value the getter has
  // placed in the output. The real and string readers work the same way.
  int v = 0;
  if (!a.Ok() || ZOR_FAILED(a.access->GetInteger(a.key, v, 0))) return E_FAIL;
  out = v;
  return S_OK;
}
ZORResult ReadReal(ZORBaseUnknown* f, KeyAccessor accessor, double& out) {
  Access a(f, accessor);
  double v = 0.0;
  if (!a.Ok() || ZOR_FAILED(a.access->GetReal(a.key, v, 0))) return E_FAIL;
  out = v;
  return S_OK;
}
ZORResult ReadString(ZORBaseUnknown* f, KeyAccessor accessor, ZORUnicodeString& out) {
  Access a(f, accessor);
  ZORUnicodeString v;
  if (!a.Ok() || ZOR_FAILED(a.access->GetString(a.key, v, 0))) return E_FAIL;
  out = v;
  return S_OK;
}
template <int N>
ZORResult ReadList(ZORBaseUnknown* f, KeyAccessor accessor, const char* probe,
                   std::initializer_list<double*> outs) {
  Access a(f, accessor, probe);
  // N has to equal the number of output pointers: with more pointers than N the loop below would
  // run past this array. Outputs are written only after the whole list was read, so a failure
  // never fills some of them.
  double v[N];
  if (!a.Ok() || !ReadReals(a, N, v)) return E_FAIL;
  int i = 0;
  for (double* o : outs) *o = v[i++];
  return S_OK;
}
}  // namespace

ZORResult ZORMeasureInertia_Impl::GetFather(ZORISpecObject_var& father) {
  father = nullptr;
  Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Father);
  if (!a.Ok()) return E_FAIL;
  ZORISpecObject* f = nullptr;
  if (ZOR_FAILED(a.access->GetSpecObject(a.key, f, 0)) || !f) return E_FAIL;
  // The output takes its own reference before the one from the access is released.
  father = f;
  f->Release();
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::GetProductName(ZORUnicodeString& name) {
  return ReadString(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ProductName, name);
}

ZORResult ZORMeasureInertia_Impl::GetLeafName(ZORUnicodeString& name) {
  return ReadString(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_LeafName, name);
}

namespace {
// Appends the stored links of the key to the path; the number of links
// stored, or -1 when one could not be read.
int AppendStored(const Access& a, ZORPathElement* path) {
  // Links are numbered from 1. When one cannot be read the loop stops, but the elements added so
  // far remain in the caller's path.
  const int n = a.access->GetListSize(a.key);
  for (int i = 1; i <= n; ++i) {
    ZORBaseUnknown* element = nullptr;
    if (ZOR_FAILED(a.access->GetLink(a.key, element, i)) || !element) return -1;
    path->AddChildElement(element);
    element->Release();
  }
  return n;
}
}  // namespace

ZORResult ZORMeasureInertia_Impl::GetSelection(ZORPathElement* path) {
  if (!path) return E_FAIL;
  Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Selection);
  if (!a.Ok()) return E_FAIL;
  // An empty list and an unreadable link both end in E_FAIL. Elements are appended to whatever the
  // path already holds, and with several paths stored their links follow one another as a single
  // chain.
  return AppendStored(a, path) > 0 ? S_OK : E_FAIL;
}

ZORResult ZORMeasureInertia_Impl::GetSelectionList(ZORListPtrZORPathElement& paths) {
  ZORISiMeasureInertia_var self(GetImpl(0));
  if (!self) return E_FAIL;
  return ZORQelMeasFeatServices::GetSelectionList(self, paths);
}

ZORResult ZORMeasureInertia_Impl::GetNbEquiv(int& count) {
  count = 0;
  return ReadInt(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_NbEquiv, count);
}
ZORResult ZORMeasureInertia_Impl::GetItemType(int& itemType) {
  // A feature whose type cannot be read reports 5 together with E_FAIL, not 0 as the other integer
  // getters do.
  itemType = 5;
  return ReadInt(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ItemType, itemType);
}
ZORResult ZORMeasureInertia_Impl::GetArea(double& area) {
  area = 0.0;
  return ReadReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Area, area);
}
ZORResult ZORMeasureInertia_Impl::GetVolume(double& volume) {
  volume = 0.0;
  return ReadReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Volume, volume);
}
ZORResult ZORMeasureInertia_Impl::GetDensity(double& density) {
  density = 0.0;
  return ReadReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Density, density);
}
ZORResult ZORMeasureInertia_Impl::GetMass(double& mass) {
  mass = 0.0;
  return ReadReal(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Mass, mass);
}
ZORResult ZORMeasureInertia_Impl::GetCoFG(double& x, double& y, double& z) {
  // Zeroed here because ReadList leaves its outputs alone on failure.
  x = y = z = 0.0;
  return ReadList<3>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_CoFG, "_CoFG", {&x, &y, &z});
}
ZORResult ZORMeasureInertia_Impl::GetInertiaMat(double& ixx, double& iyy, double& izz, double& ixy,
                                                double& ixz, double& iyz) {
  // The outputs are not preset, so after E_FAIL they still hold what the caller put there. The
  // same goes for the other two matrices, the axis system coordinates, the axes and the moments.
  return ReadList<6>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMat, "_InertiaMat",
                     {&ixx, &iyy, &izz, &ixy, &ixz, &iyz});
}
ZORResult ZORMeasureInertia_Impl::GetInertiaMatO(double& ixx, double& iyy, double& izz, double& ixy,
                                                 double& ixz, double& iyz) {
  return ReadList<6>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMatO, "_InertiaMatO",
                     {&ixx, &iyy, &izz, &ixy, &ixz, &iyz});
}
ZORResult ZORMeasureInertia_Impl::GetInertiaMatAS(double& ixx, double& iyy, double& izz, double& ixy,
                                                  double& ixz, double& iyz) {
  return ReadList<6>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMatAS, "_InertiaMatAS",
                     {&ixx, &iyy, &izz, &ixy, &ixz, &iyz});
}
ZORResult ZORMeasureInertia_Impl::GetASystemCoord(double* c) {
  if (!c) return E_FAIL;
  return ReadList<12>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ASystemCoord, "_ASystemCoord",
                      {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10],
                       &c[11]});
}
ZORResult ZORMeasureInertia_Impl::GetBoundBoxO(double& x, double& y, double& z) {
  x = y = z = 0.0;
  return ReadList<3>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_BoundBoxO, "_BoundBoxO", {&x, &y, &z});
}
ZORResult ZORMeasureInertia_Impl::GetBoundBoxL(double& x, double& y, double& z) {
  x = y = z = 0.0;
  return ReadList<3>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_BoundBoxL, "_BoundBoxL", {&x, &y, &z});
}
ZORResult ZORMeasureInertia_Impl::GetInertiaAxis(double& a1x, double& a1y, double& a1z, double& a2x,
                                                 double& a2y, double& a2z, double& a3x, double& a3y,
                                                 double& a3z) {
  return ReadList<9>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaAxis, "_InertiaAxis",
                     {&a1x, &a1y, &a1z, &a2x, &a2y, &a2z, &a3x, &a3y, &a3z});
}
ZORResult ZORMeasureInertia_Impl::GetInertiaMoment(double& m1, double& m2, double& m3) {
  return ReadList<3>(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_InertiaMoment, "_InertiaMoment",
                     {&m1, &m2, &m3});
}

ZORResult ZORMeasureInertia_Impl::GetCustomization(int* list) {
  if (!list) return E_FAIL;
  // The defaults go in first and stored entries are laid over them, so the list is usable even
  // after E_FAIL. With 10 stored entries, 0 to 9 come from the feature and 10 to 12 keep their
  // defaults.
  std::copy(std::begin(kDefaultCustomization), std::end(kDefaultCustomization), list);
  Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Customization, "_Customization");
  if (!a.Ok()) return E_FAIL;
  std::vector<int> stored;
  if (ZOR_FAILED(a.access->GetListOfIntegers(a.key, stored)) || stored.empty()) return E_FAIL;
  // Caps the copy at the thirteen places the caller's array must have; further stored entries are
  // ignored.
  const std::size_t n = std::min<std::size_t>(stored.size(), 13);
  std::copy(stored.begin(), stored.begin() + n, list);
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::GetASystemPathElem(ZORPathElement* path) {
  if (!path) return E_FAIL;
  Access a(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_ASystemPathElem, "_ASystemPathElem");
  if (!a.Ok()) return E_FAIL;
  // As in GetSelection, the caller's path is extended, and a failure halfway can leave part of the
  // chain in it.
  return AppendStored(a, path) >= 1 ? S_OK : E_FAIL;
}

ZORResult ZORMeasureInertia_Impl::GetGranularity(int& granularity) {
  granularity = 0;
  return ReadInt(GetImpl(0), &Keys::GetKeyMEASURE_INERTIA_Granularity, granularity);
}

// ---------------------------------------------------------------- not built yet
// The recompute comes with its own work; until then it reports that nothing
// was done.
ZORResult ZORMeasureInertia_Impl::Build() { return E_NOTIMPL; }

ZORResult ZORMeasureInertia_Impl::SetFlag(unsigned char flag) {
  // Kept in this object and not in an attribute, so the flag is not stored with the feature's
  // values.
  _Flag = flag;
  return S_OK;
}

ZORResult ZORMeasureInertia_Impl::GetFlag(unsigned char& flag) {
  flag = _Flag;
  return S_OK;
}
