// The generic measure's results, settings, graphical items and recompute:
// fixture facts, dimensions (kinds 6 and 7 computed from the first
// selection's leaf through its measurement operations), the valuation of its
// own parameters from a results table, and the setters of the host's measure
// commands.
#include <string>
#include <vector>

#include "feature/ZORISpecObject.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "math/ZORMath3x3Matrix.h"
#include "measure/ZORISiMeasureOperations.h"
#include "measure/ZORMeasureObjects.h"
#include "measure/ZORSiDimensionObject.h"
#include "object/ZORNativeObject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// A graphical item of a measure: a plain counted object (the host gives
// every object visual properties and model events).
class ZORSiMeasureItemObject : public ZORNativeObject {
 public:
  ZORSiMeasureItemObject() : ZORNativeObject("ZORSiMeasureItem") {}

 protected:
  // Protected, so outside code cannot delete an item and has to go through Release.
  ~ZORSiMeasureItemObject() override = default;
};

// Looks up an attribute key by name; the result can be null, so callers test it before use.
ZORSpecAttrKey_var Key(ZORSpecModelObject* measure, const char* name) {
  ZORSpecAttrKey_var key = ZORKeySetZORSiMuStUpDocument::GetKey(measure, name);
  if (!!key) key->Release();  // the accessor's reference; the _var holds one
  return key;
}

// Area, volume and centre of what the leaf of selection 1 holds, in SI.
bool MeasureLeaf(ZORGenericMeasureObject* measure, bool volume, double& area, double& vol,
                 ZORMathPoint& centre) {
  // Cleared first, so every failing return leaves zeros and a default centre, not values from an
  // earlier measurement.
  area = vol = 0.0;
  centre = ZORMathPoint();
  ZORPathElement_var path(new ZORPathElement());
  // Drops the reference from creation; the _var keeps its own, and the path dies with it.
  path->Release();
  if (ZOR_FAILED(measure->GetSelection(1, path))) return false;
  path->InitToLeafElement();
  // The first upward step from the leaf position yields the leaf itself, and this asks it for its
  // measurement operations.
  ZORISiMeasureOperations_var ops(path->NextFatherElement());
  if (!ops) return false;
  // All start as null so that the deletes below are valid for arrays a call did not fill, such as
  // volumes in surface mode.
  double* areas = nullptr;
  double* volumes = nullptr;
  ZORMathPoint* centres = nullptr;
  ZORMath3x3Matrix* matrices = nullptr;
  double* densities = nullptr;
  ZORUnicodeString* names = nullptr;
  int count = 0;
  ZORResult rc = volume ? ops->GetVolumeResults(areas, volumes, centres, matrices, densities,
                                                names, count)
                        : ops->GetSurfaceResults(areas, centres, matrices, densities, names, count);
  double x = 0.0, y = 0.0, z = 0.0;
  for (int i = 0; ZOR_SUCCEEDED(rc) && i < count; ++i) {
    // The overall centre is the mean of the centres weighted by volume or area: areas 1 and 3 with
    // x at 0 and 4 give (0 + 12) / 4 = 3.
    const double weight = volume ? volumes[i] : areas[i];
    area += areas[i];
    if (volume) vol += volumes[i];
    x += weight * centres[i].GetX();
    y += weight * centres[i].GetY();
    z += weight * centres[i].GetZ();
  }
  const double total = volume ? vol : area;
  // Without a positive total there is nothing to divide by, and the centre stays at its default.
  if (total > 0.0) centre = ZORMathPoint(x / total, y / total, z / total);
  // The arrays belong to this function after the call, so they are freed on the failure path too.
  delete[] areas;
  delete[] volumes;
  delete[] centres;
  delete[] matrices;
  delete[] densities;
  delete[] names;
  return ZOR_SUCCEEDED(rc) && count > 0;
}

}  // namespace

ZORResult ZORGenericMeasureObject::GetMeasureMode(int& mode) {
  // A negative value means not set; the caller's variable is then left untouched.
  if (measureMode < 0) return E_FAIL;
  mode = measureMode;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::GetSelectionType(int which, int& type) {
  // Selections count from 1. The range tests come first so that the array is read only with a
  // valid index.
  if (which < 1 || which > 2 || selectionType[which - 1] < 0) return E_FAIL;
  type = selectionType[which - 1];
  return S_OK;
}

ZORResult ZORGenericMeasureObject::GetDistanceRecord(ZORSiDistanceRecord& record) {
  record = distanceRecord;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::GetCenterOfGravityFlag(int& flag) {
  if (centerFlag < 0) return E_FAIL;
  flag = centerFlag;
  return S_OK;
}

int ZORGenericMeasureObject::GetNbDimensions() { return static_cast<int>(dimensions_.size()); }

// Dimensions count from 0, unlike selections. The caller receives a reference of its own and must
// release it.
ZORISiDimension* ZORGenericMeasureObject::GetDimension(int index) {
  if (index < 0 || index >= GetNbDimensions()) return nullptr;
  dimensions_[index]->AddRef();
  return dimensions_[index];
}

void ZORGenericMeasureObject::AddDimension(ZORSiDimensionObject* dimension) {
  if (!dimension) return;
  // The list takes its own reference, so the caller keeps and releases its own. All dimensions are
  // then recomputed, not just the new one.
  dimension->AddRef();
  dimensions_.push_back(dimension);
  ComputeDimensions();
}

void ZORGenericMeasureObject::ComputeDimensions() {
  for (ZORSiDimensionObject* d : dimensions_) {
    // Other kinds keep the values they were given. Kind 7 measures volume and kind 6 area only; if
    // the measurement fails, the dimension is left with the zeros MeasureLeaf sets.
    if (d->kind != 6 && d->kind != 7) continue;
    MeasureLeaf(this, d->kind == 7, d->area, d->volume, d->centre);
  }
}

ZORResult ZORGenericMeasureObject::ValuateFromTable(double (*rows)[2], int count) {
  if (!rows || count < 0) return E_FAIL;
  zhost::detail::AppendLog("measure", "ValuateFromTable", this);
  // The row number selects the parameter; row 2 has no name and is skipped. In each row the first
  // column is a flag that must be exactly 1.0 and the second is the value, so row 3 holding {1.0,
  // 25.0} sets Area to 25.
  static const char* const kNames[8] = {"Length", "Angle", nullptr, "Area",
                                        "Volume", "Gx",    "Gy",    "Gz"};
  ZORIParmPublisher_var publisher(static_cast<ZORISiMeasure*>(this));
  if (!publisher) return E_FAIL;
  ZORListValZORBaseUnknown_var* children = nullptr;
  publisher->GetDirectChildren("ZORIMoxParm", children);
  for (int row = 0; row < count && row < 8; ++row) {
    if (!kNames[row] || rows[row][0] != 1.0 || !children) continue;
    const std::string name = kNames[row];
    // A parameter matches by its bare name or when its name contains a backslash followed by it,
    // so both Area and Measure\Area match row 3. The first match in the list takes the value and
    // ends the search.
    std::string qualified = "\\";
    qualified += name;
    for (int i = 1; i <= children->Size(); ++i) {
      ZORIMoxParm_var parm((*children)[i]);
      if (!parm) continue;
      const std::string own = parm->GetName().ConvertToChar();
      if (own != name && own.find(qualified) == std::string::npos) continue;
      parm->Valuate(rows[row][1]);
      break;
    }
  }
  // The list filled by the publisher is deleted here; if it stayed null, the rows were all skipped
  // and the delete does nothing.
  delete children;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::GetAxisSystemPath(ZORPathElement* path) {
  if (!path || !axisPath_ || axisPath_->GetSize() == 0) return E_FAIL;
  // Rewinds the stored path, since an earlier walk may have left its position elsewhere. The
  // elements are appended to whatever the caller's path already holds.
  axisPath_->InitToTopElement();
  while (ZORBaseUnknown* e = axisPath_->NextChildElement()) path->AddChildElement(e);
  return S_OK;
}

ZORResult ZORGenericMeasureObject::SetSelectionName(int which, const ZORUnicodeString& name) {
  if (which < 1 || which > 2) return E_FAIL;
  zhost::detail::AppendLog("measure", "SetSelectionName", this,
                           std::to_string(which) + " " + name.ConvertToChar());
  selectionNames[which - 1] = name;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::SetFather(ZORBaseUnknown* father) {
  zhost::detail::AppendLog("measure", "SetFather", this,
                           father ? zhost::SessionId(father) : std::string("-"));
  // Kept as an identity without a reference, so the measure does not keep its father alive;
  // GetMeasureFather adds one for its caller.
  father_ = father ? ZORIdentityOf(father) : nullptr;
  return S_OK;
}

ZORBaseUnknown* ZORGenericMeasureObject::GetMeasureFather() {
  if (father_) father_->AddRef();
  return father_;
}

ZORResult ZORGenericMeasureObject::SetAxisSystemFeature(ZORISpecObject* feature) {
  ZORSpecAttrKey_var key = Key(this, "AxisSystem");
  if (!key) return E_FAIL;
  zhost::detail::AppendLog("measure", "SetAxisSystemFeature", this,
                           feature ? zhost::SessionId(feature) : std::string("-"));
  // Null removes the attribute, so Build then finds no axis system to stamp.
  if (!feature) return RemoveAttribute(key);
  return SetSpecObject(key, feature, 0);
}

ZORResult ZORGenericMeasureObject::SetAxisSystemPath(ZORPathElement* path) {
  zhost::detail::AppendLog("measure", "SetAxisSystemPath", this,
                           path ? std::to_string(path->GetSize()) : std::string("-"));
  if (axisPath_) axisPath_->Release();
  // Null clears the stored path, after which GetAxisSystemPath returns E_FAIL.
  axisPath_ = path ? path->Clone() : nullptr;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::SetIntSetting(int value) {
  zhost::detail::AppendLog("measure", "SetIntSetting", this, std::to_string(value));
  intSetting = value;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::SetCalculationType(ZORSiCalculationType type) {
  zhost::detail::AppendLog("measure", "SetCalculationType", this,
                           std::to_string(static_cast<int>(type)));
  calculationType = type;
  return S_OK;
}

int ZORGenericMeasureObject::GetOnGeometryType() { return onGeometryType; }

ZORResult ZORGenericMeasureObject::SetOnGeometryType(int value) {
  zhost::detail::AppendLog("measure", "SetOnGeometryType", this, std::to_string(value));
  onGeometryType = value;
  return S_OK;
}

ZORResult ZORGenericMeasureObject::Refresh() {
  zhost::detail::AppendLog("measure", "Refresh", this);
  // Recomputes the dimensions only; the stored update stamps are written by Build.
  ComputeDimensions();
  return S_OK;
}

int ZORGenericMeasureObject::GetNbItems() { return static_cast<int>(items_.size()); }

ZORBaseUnknown* ZORGenericMeasureObject::GetItem(int index) {
  if (index < 0 || index >= GetNbItems()) return nullptr;
  items_[index]->AddRef();
  return items_[index];
}

void ZORGenericMeasureObject::SetItemCount(int count) {
  // Trims from the end so the remaining items keep their indexes. The empty test stops the loop
  // for a negative count, which size 0 would still exceed. Items added below keep their creation
  // reference, which the Release here gives back.
  while (static_cast<int>(items_.size()) > count && !items_.empty()) {
    items_.back()->Release();
    items_.pop_back();
  }
  while (static_cast<int>(items_.size()) < count) items_.push_back(new ZORSiMeasureItemObject());
}

ZORResult ZORGenericMeasureObject::Build() {
  zhost::detail::AppendLog("measure", "Build", this);
  ComputeDimensions();
  // The stamps of the watched features, as they are now.
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    ZORSpecAttrKey_var features = Key(this, ("SpecObjList" + n).c_str());
    ZORSpecAttrKey_var stamps = Key(this, ("UpdateStampList" + n).c_str());
    // A missing key skips this selection only; the other one and the axis system are still
    // handled.
    if (!features || !stamps) continue;
    const int count = GetListSize(features);
    // With no features listed, the stored stamps stay as they are.
    if (count == 0) continue;
    std::vector<int> current;
    for (int k = 1; k <= count; ++k) {
      ZORISpecObject* f = nullptr;
      GetSpecObject(features, f, k);
      // A feature that cannot be read still gets an entry, 0, so that stamp k keeps matching
      // feature k: stamps 5 and 9 around an unreadable feature are stored as 5, 0, 9.
      current.push_back(f ? f->GetUpdateStamp() : 0);
      if (f) f->Release();
    }
    // For selection 1 this puts a current stamp back in the first place, where a change event
    // writes -1.
    SetListOfIntegers(stamps, static_cast<int>(current.size()), current.data());
  }
  ZORSpecAttrKey_var axis = Key(this, "AxisSystem");
  ZORSpecAttrKey_var axisStamp = Key(this, "AxisSystemUpdateStamp");
  ZORISpecObject* feature = nullptr;
  // The keys are tested before they are used, and the feature's reference is released only where
  // one was obtained.
  if (!!axis && !!axisStamp && ZOR_SUCCEEDED(GetSpecObject(axis, feature, 0)) && feature) {
    SetInteger(axisStamp, feature->GetUpdateStamp(), 0);
    feature->Release();
  }
  return S_OK;
}

ZORUnicodeString ZORGenericMeasureObject::GetValuationText() {
  return ZORUnicodeString("Valuated by Measure");
}

ZORResult ZORGenericMeasureObject::UpdateDependants() {
  zhost::detail::AppendLog("measure", "MechanicalServices2", this);
  return S_OK;
}
